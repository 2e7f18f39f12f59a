// What the user's platform, locale and terminal ask of the output: the encoding of
// standard output and of standard error's lines, and the language of the messages.
// The platform's file (stream_io_posix.cpp, stream_io_win.cpp) answers; the program
// decides with the command line (program.cpp).
#ifndef SQQUEUE_USER_LOCALE_H
#define SQQUEUE_USER_LOCALE_H

#include "output_encoding.h"

// The language of every message for people: the help, the version, the refusals and
// the lines of a failed read or write. The user's, Chinese or else English.
enum class Language { English, Chinese };

// The encoding of standard output. A Windows console always gets UTF-16, the
// characters themselves. Otherwise named, the encoding the command line names, if
// any; else for a Unix terminal UTF-8, or GBK when the locale's character set is of
// the GB family; GBK for everything else (pipes and files), byte for byte what
// scripts compare. Text for people rather than for scripts (forPeople: the help, the
// version) follows the locale on Unix wherever it goes.
Encoding encodingOfStandardOutput(bool forPeople, const Encoding* named);

// Whether a locale's character set of this name (nl_langinfo's CODESET) takes GBK
// bytes: GBK, GB2312, GB18030, EUC-CN or CP936, in any case.
bool isGbFamily(const char* codeset);

// Whether a Unix locale of this name, as the environment gives it, is one whose text
// the program takes for UTF-8 whatever the system holds: one whose name says UTF-8
// ("C.UTF-8", "en_US.utf8", "zh_CN.UTF-8@x"), or the C locale ("C", "POSIX", none). Of
// any other name, one without a character set among them ("zh_CN"), the system knows.
bool localeNameSaysUtf8(const char* name);

// On Unix, for the entry point too: the name of the character set of the locale of
// LC_CTYPE where it is of the GB family, else nullptr. The locale is set only where its
// name leaves the set open (localeNameSaysUtf8): setting it takes heap memory, which a
// run under a UTF-8 or the C locale then never takes.
const char* gbCharacterSet();

// The encoding of standard error's lines where it takes bytes, when the command line
// names none: on Unix the locale's wherever they go, as for the help (GBK for the GB
// family, else UTF-8, as logs take it); on Windows GBK. A Windows console gets the
// characters themselves.
Encoding defaultErrorEncoding();

// Whether the user's language is Chinese: on Unix the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty names a zh locale, as GNU programs read them; on
// Windows the user's language of the interface is Chinese.
bool userReadsChinese();

#endif  // SQQUEUE_USER_LOCALE_H
