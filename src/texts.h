// The texts the program writes to standard output, each written once in UTF-8 and
// held in each encoding the program may write (see encode_text.h), and the ASCII
// pieces that the view puts around its numbers. The line ends are "\n"; every form
// holds the platform's line end. What the menu loop writes together is joined from
// these in replies.h. The words of standard error's lines are here too, the command
// line's refusals and a failed read or write, in English and in Chinese, as UTF-8 that
// standard error's writer converts.
#ifndef SQQUEUE_TEXTS_H
#define SQQUEUE_TEXTS_H

#include <string_view>

#include "encode_text.h"
#include "platform.h"

#ifndef SQQUEUE_VERSION
#define SQQUEUE_VERSION "0.0.0"
#endif

// ---- the menu loop ------------------------------------------------------------------

// The menu, its choice prompt last, without a line end: the choice is typed behind it.
inline constexpr auto MenuText = encodeText(
    u8"[INFO] 队列菜单：\n"
    u8"\t=========\n"
    u8"\t1. 入队\n"
    u8"\t2. 出队\n"
    u8"\t3. 队列查询\n"
    u8"\t4. 是否队满\n"
    u8"\t5. 是否队空\n"
    u8"\t==========\n"
    u8"\t选择内容：");
inline constexpr auto LineEnd = encodeText(u8"\n");
inline constexpr auto InvalidChoiceText = encodeText(u8"[INFO] 输入无效（请输入整数）\n");

inline constexpr auto InsertPrompt = encodeText(u8"[INSERT] 插入数据：");
inline constexpr auto InvalidElementText = encodeText(u8"\t[INFO] 输入无效（请输入整数）\n");
inline constexpr auto ElementOutOfRangeText =
    encodeText(u8"\t[INFO] 数据超出范围（-2147483648 到 2147483647）\n");
inline constexpr auto InsertDoneText = encodeText(u8"\t[INFO] 队列插入成功\n");
inline constexpr auto InsertRefusedText = encodeText(u8"\t[INFO] 队列插入失败（队满）");

inline constexpr auto RemoveDoneText = encodeText(u8"[INFO] 出队成功\n");
inline constexpr auto RemoveRefusedText = encodeText(u8"[INFO] 出队失败（队空）\n");

inline constexpr auto FullText = encodeText(u8"[SELECT] 队满\n");
inline constexpr auto NotFullText = encodeText(u8"[SELECT] 未满\n");
inline constexpr auto EmptyText = encodeText(u8"[SELECT] 队空\n");
inline constexpr auto NotEmptyText = encodeText(u8"[SELECT] 未空\n");

// The listing's first bytes; the elements follow, then its closing bracket and line end.
inline constexpr auto ListingOpening = encodeText(u8"[SELECT] 队列列表：[ ");
inline constexpr auto ListingClosing = encodeText(u8"]\n");

// With the ring view, the line that ends the session after a choice other than 1 to 5,
// so that a learner who typed an element at the menu sees why the program ended.
inline constexpr auto SessionEndText =
    encodeText(u8"[INFO] 会话结束：所选编号不在 1 到 5 之间。\n");

// ---- the queue's views --------------------------------------------------------------

// What the ring view shows, written once, before the first menu and the view of the
// empty ring: the cells' parts, the marks, the short forms of wide values and the
// free slot, in few enough lines that the legend, the empty ring of 100 slots and the
// menu share one 80x24 screen (ring_view.h); the help and the manual page tell the
// rest. Each line fits 79 columns, a Chinese character taking two.
inline constexpr auto RingLegend = encodeText(
    u8"[RING] 每格是槽号、标记和值，如 05F*-21。F 即 front，R 即 rear，= 为二者同槽，\n"
    u8"[RING] * 为有元素；R 的槽总空着。过宽的值只显示数量级，如 5e3 即 5000～5999，\n"
    u8"[RING] -e4 即 -99999～-10000，准确值见选择 3。% 表示取余；详见 sqqueue --help。\n");

// The legend of the circle (ring_circle.h), written in its place: shorter, as the
// circle shows the values in full and names front and rear. Each line fits 79
// columns.
inline constexpr auto RingCircleLegend = encodeText(
    u8"[RING] 图例：各槽按顺时针围成一圈，0 号槽在最上方。每格是槽号、元素标记和值，\n"
    u8"[RING] * 为存有元素；箭头指向 front 与 rear 的槽，rear 的槽总空着。% 表示取余。\n");

// The status line's arithmetic: what the move was or what it found, behind the
// status, around the numbers. An insert names the slot it filled, a removal the value
// it took, behind a word, so that no number opens the text and reads as a choice of
// the menu: "  存入 4 号槽：rear = (4 + 1) % 5 = 0", "  取出 3：front = (0 + 1) % 5 =
// 1". A check names rear and front: "  队满：(rear + 1) % 5 = 0，等于 front", "  未空：
// rear 是 2，而 front 是 1", "  队空：rear 与 front 都等于 7". A comparison is said in
// words, not with "=", which the formulas of the moves use for the assignment.
inline constexpr auto RingInsertLabel = encodeText(u8"  存入 ");
inline constexpr auto RingInsertSlot = encodeText(u8" 号槽：");
inline constexpr auto RingRemoveLabel = encodeText(u8"  取出 ");
inline constexpr auto RingRemoveValue = encodeText(u8"：");
inline constexpr auto RingFullLabel = encodeText(u8"  队满：(rear + 1) % ");
inline constexpr auto RingNotFullLabel = encodeText(u8"  未满：(rear + 1) % ");
inline constexpr auto RingEqualsFront = encodeText(u8"，等于 front\n");
inline constexpr auto RingEmptyLabel = encodeText(u8"  队空：rear 与 front 都等于 ");
inline constexpr auto RingNotEmptyLabel = encodeText(u8"  未空：rear 是 ");
inline constexpr auto RingFrontWhereas = encodeText(u8"，而 front 是 ");
inline constexpr auto RingCountLabel = encodeText(u8"  元素个数：");

// The ASCII pieces of the view, put straight into the buffer around its numbers: the
// status line "[RING] front=F rear=R count=C" and the formulas "rear = (P + 1) % N =
// I", "(rear + 1) % N = I" and "count = (R - F + N) % N = C". ASCII is the same bytes
// in GBK and UTF-8, and holds no line end.
inline constexpr char RingStatusFront[] = "[RING] front=";
inline constexpr char RingStatusRear[] = " rear=";
inline constexpr char RingStatusCount[] = " count=";
inline constexpr char RingInsertFormula[] = "rear = ";
inline constexpr char RingRemoveFormula[] = "front = ";
inline constexpr char RingStepOpening[] = "(";
inline constexpr char RingStepPlusOne[] = " + 1) % ";
inline constexpr char RingEquals[] = " = ";
inline constexpr char RingCountOpening[] = "count = (";
inline constexpr char RingMinus[] = " - ";
inline constexpr char RingPlus[] = " + ";
inline constexpr char RingCountModulo[] = ") % ";

// The circle's arrows (ring_circle.h): front's, rear's or both's beside their slot,
// after it on the right half and at the top and bottom, before it on the left half;
// and the word in the circle's middle that says which way the indices run.
inline constexpr char CircleFrontFromRight[] = " <-front";
inline constexpr char CircleRearFromRight[] = " <-rear";
inline constexpr char CircleBothFromRight[] = " <-front,rear";
inline constexpr char CircleFrontFromLeft[] = "front-> ";
inline constexpr char CircleRearFromLeft[] = "rear-> ";
inline constexpr char CircleBothFromLeft[] = "front,rear-> ";
inline constexpr auto CircleDirection = encodeText(u8"顺时针");

// ---- the command line ---------------------------------------------------------------

// The words of a refusal of the command line, in English and in Chinese, UTF-8 that
// standard error's writer converts. Each opening ends with the quote that opens the
// argument at fault; each closing part follows the quote that closes it.
struct RefusalWords {
  std::string_view openQuote, closeQuote;    // around the argument and an option's name
  const char* unknownOption;                 // an option the program does not know
  const char* unexpectedArgument;            // an operand, which the program takes none of
  const char* unknownEncoding;               // --encoding's value
  const char* missingValue;                  // an option whose value is missing, and
  std::string_view missingValueEnd;          // what follows its name
  const char* slotsRange;                    // --slots' value, with the range
  const char* unknownDrawing;                // --show-ring's value
  const char* unknownColour;                 // --color's value
  const char* circleTooLarge;                // a ring too large for the circle
  const char* option;                        // an option refused for its value or prefix
  std::string_view tryHelp;                  // the pointer to the help
  std::string_view seeHelp;                  // the same, short, after a value's range
  std::string_view didYouMean, questionEnd;  // around the option likely meant
  std::string_view ambiguous;                // before the options a prefix may mean
  std::string_view comma, orWord;            // between those options
  std::string_view noArgument;               // an option that takes no value
};

constexpr RefusalWords EnglishRefusalWords{
    "'",
    "'",
    "unknown option '",
    "unexpected argument '",
    "unknown encoding '",
    "missing value for '",
    "",
    "--slots is 2 to 100, not '",
    "--show-ring is rows or circle, not '",
    "--color is auto, always or never, not '",
    "a circle has at most 21 slots, not '",
    "option '",
    "; try 'sqqueue --help'",
    "; see --help",
    "; did you mean '",
    "?",
    " is ambiguous: ",
    ", ",
    " or ",
    " doesn't allow an argument",
};

constexpr RefusalWords ChineseRefusalWords{
    "“",
    "”",
    "未知的选项“",
    "多余的参数“",
    "未知的编码“",
    "选项“",
    "缺少值",
    "槽数应为 2 到 100 的整数，不能是“",
    "--show-ring 只能取 rows 或 circle，不能是“",
    "--color 只能取 auto、always 或 never，不能是“",
    "圆形图最多画 21 个槽，不能是“",
    "选项“",
    "；请运行“sqqueue --help”查看用法",
    "；详见 --help",
    "；您是想用“",
    "吗？",
    "有歧义：可以是",
    "、",
    "或",
    "不接受值",
};

// Where the help sends its user: the manual page, or where there is none, the README
// beside the program, in Chinese and in English; and what --encoding does there: on
// Unix the encoding of every output in bytes, the locale's by default; on Windows,
// whose console takes the characters themselves, the encoding of pipes and files.
#if SQQUEUE_MANUAL_PAGES
#define SQQUEUE_HELP_READ_MORE u8"详见 man sqqueue。\n"
#define SQQUEUE_ENGLISH_HELP_READ_MORE u8"More: man sqqueue\n"
#else
#define SQQUEUE_HELP_READ_MORE u8"详见程序旁的 README.zh_CN.txt。\n"
#define SQQUEUE_ENGLISH_HELP_READ_MORE u8"More in README.txt beside the program.\n"
#endif
#if SQQUEUE_CONSOLE_TAKES_CHARACTERS
#define SQQUEUE_HELP_ENCODING                                                                                \
  u8"  --encoding=gbk|utf-8  输出到管道和文件时所用的编码，不分大小写，默认 GBK；\n" \
  u8"                        控制台总是直接显示字符，与代码页无关。\n"
#define SQQUEUE_ENGLISH_HELP_ENCODING                                                 \
  u8"  --encoding=gbk|utf-8  the encoding for pipes and files, GBK by default; the\n" \
  u8"                        console is sent Unicode text, whatever its code page\n"
#else
#define SQQUEUE_HELP_ENCODING                                                                                  \
  u8"  --encoding=gbk|utf-8  输出到管道、文件和终端时所用的编码，不分大小写。默认\n" \
  u8"                        按区域设置，但菜单输出到管道或文件时一律用 GBK。\n"
#define SQQUEUE_ENGLISH_HELP_ENCODING                                                   \
  u8"  --encoding=gbk|utf-8  the encoding for pipes, files and terminals; by default\n" \
  u8"                        the locale's, but the menu is GBK in pipes and files\n"
#endif

// The help: at most 22 lines, so that it fits a 24-row terminal with its command line.
inline constexpr auto HelpText = encodeText(
    u8"用法：sqqueue [选项]\n"
    u8"一个循环队列：有 N 个槽（见 --slots）的环最多存放 N-1 个 32 位整数，\n"
    u8"总有一个槽空着。通过编号菜单操作（在“选择内容：”后输入编号并回车）：\n"
    u8"  1      入队：随后输入一个整数，将其存入队尾\n"
    u8"  2      出队：删除队头（最早存入）的元素\n"
    u8"  3      队列查询：从队头到队尾列出所有元素\n"
    u8"  4、5   是否队满、是否队空\n"
    u8"  其他   1 到 5 以外的整数（包括超出 32 位范围的）：结束程序\n"
    u8"一行可以输入多个整数。不是整数的输入连同该行余下的内容一起丢弃，\n"
    u8"并提示重新输入；元素超出 32 位范围时也提示重新输入。\n"
    u8"结束输入：Linux 上在行首按 Ctrl+D，Windows 上按 Ctrl+Z 后回车。\n"
    u8"选项（长选项在不产生歧义时可以缩写，如 --show）：\n" SQQUEUE_HELP_ENCODING
    u8"  --show-ring[=DRAWING] 每次选择 1～5 后显示环、front、rear 和下标计算；DRAWING\n"
    u8"                        为 circle（画成圆，21 个槽以内时默认）或 rows（按行）。\n"
    u8"  --color[=WHEN]        为 front、rear 和变动的槽着色，WHEN：auto|always|never\n"
    u8"  --slots=N             环有 N 个槽（2 到 100，默认 100），也可写 --slots N。\n"
    u8"  -h, --help            显示本帮助并退出（Windows 上也可用 /?）。\n"
    u8"  --version             显示版本和许可证并退出。\n"
    u8"退出状态：0 正常结束（编号不是 1～5，或输入结束）；1 读写失败；2 命令行有误。\n"
    SQQUEUE_HELP_READ_MORE);

// The help for a user who reads no Chinese: the same, at most 22 lines, with the
// menu's own words beside their meaning.
inline constexpr auto EnglishHelpText = encodeText(
    u8"Usage: sqqueue [OPTION]...\n"
    u8"A ring queue of 100 slots, which holds at most 99 integers of 32 bits, as one\n"
    u8"slot always stays free. Type a number from the Chinese menu and press Enter:\n"
    u8"  1      入队 enqueue: then type an integer, which goes in at the rear\n"
    u8"  2      出队 dequeue: the front element, the oldest, leaves the queue\n"
    u8"  3      队列查询 list every element, front to rear\n"
    u8"  4, 5   是否队满, 是否队空: is the queue full, is it empty\n"
    u8"  other  any other integer (even one beyond 32 bits) ends the program\n"
    u8"A line may hold several integers. What is not an integer is dropped with the\n"
    u8"rest of its line, and the program asks again, as for an element beyond 32 bits.\n"
    u8"End the input with Ctrl+D at the start of a line (Ctrl+Z, Enter on Windows).\n"
    u8"Options (a long option may be shortened while it is unambiguous, as --show):\n" SQQUEUE_ENGLISH_HELP_ENCODING
    u8"  --show-ring[=DRAWING] after each choice 1 to 5, show the ring and arithmetic,\n"
    u8"                        DRAWING circle (the default to 21 slots) or rows\n"
    u8"  --color[=WHEN]        colour front, rear, the changed slot: auto|always|never\n"
    u8"  --slots=N             a ring of N slots (2 to 100, default 100); or --slots N\n"
    u8"  -h, --help            show this help and exit (on Windows /? too)\n"
    u8"  --version             show the version and the licence and exit\n"
    u8"Exit status 0 when done, 1 if a read or write failed, 2 for invalid arguments.\n"
    SQQUEUE_ENGLISH_HELP_READ_MORE);

// The version, and its licence, for a reader of Chinese and for one who reads none.
inline constexpr auto VersionText =
    encodeText(u8"sqqueue " SQQUEUE_VERSION
               "\n"
               u8"版权所有 (c) sqqueue 作者。依据 MIT 许可证发布，不提供任何担保。\n");
inline constexpr auto EnglishVersionText =
    encodeText(u8"sqqueue " SQQUEUE_VERSION
               "\n"
               u8"Copyright (c) the sqqueue authors. MIT License; there is NO WARRANTY.\n");

// ---- a failed read or write ---------------------------------------------------------

// The words of the line that ends the program after a failed read or write, after
// "sqqueue: ": what failed, then the system's reason after its separator. UTF-8 that
// standard error's writer converts.
struct FailureWords {
  const char* readInput;    // standard input could not be read
  const char* writeOutput;  // standard output could not be written
  const char* beforeReason;
};

constexpr FailureWords EnglishFailureWords{
    "cannot read standard input",
    "cannot write standard output",
    ": ",
};

constexpr FailureWords ChineseFailureWords{
    "无法读取标准输入",
    "无法写入标准输出",
    "：",
};

#endif  // SQQUEUE_TEXTS_H
