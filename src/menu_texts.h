// The menu loop's fixed texts, and how one of them is written: whole, unchanged, to
// standard output. Each is a string literal, so its length is known at compile time.
#ifndef SQQUEUE_MENU_TEXTS_H
#define SQQUEUE_MENU_TEXTS_H

#include <cstddef>
#include <cstdio>

// The menu, its choice prompt last, without a line end: the choice is typed behind it.
inline constexpr char MenuText[] =
    "[INFO] 队列菜单：\n"
    "\t=========\n"
    "\t1. 入队\n"
    "\t2. 出队\n"
    "\t3. 队列查询\n"
    "\t4. 是否队满\n"
    "\t5. 是否队空\n"
    "\t==========\n"
    "\t选择内容：";
inline constexpr char LineEnd[] = "\n";
inline constexpr char InvalidChoiceText[] = "[INFO] 输入无效（请输入整数）\n";

inline constexpr char InsertPrompt[] = "[INSERT] 插入数据：";
inline constexpr char InvalidElementText[] = "\t[INFO] 输入无效（请输入整数）\n";
inline constexpr char ElementOutOfRangeText[] =
    "\t[INFO] 数据超出范围（-2147483648 到 2147483647）\n";
inline constexpr char InsertDoneText[] = "\t[INFO] 队列插入成功\n";
inline constexpr char InsertRefusedText[] = "\t[INFO] 队列插入失败（队满）";

inline constexpr char RemoveDoneText[] = "[INFO] 出队成功\n";
inline constexpr char RemoveRefusedText[] = "[INFO] 出队失败（队空）\n";

inline constexpr char FullText[] = "[SELECT] 队满\n";
inline constexpr char NotFullText[] = "[SELECT] 未满\n";
inline constexpr char EmptyText[] = "[SELECT] 队空\n";
inline constexpr char NotEmptyText[] = "[SELECT] 未空\n";

// Writes the text without its terminating NUL to standard output.
template <std::size_t N>
inline void writeText(const char (&text)[N]) {
  std::fwrite(text, 1, N - 1, stdout);
}

#endif  // SQQUEUE_MENU_TEXTS_H
