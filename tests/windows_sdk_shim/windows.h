// <windows.h> as the Windows SDK gives it to Visual Studio without NOMINMAX, as far
// as one fault goes: the macros min and max, which break std::min, std::max and the
// standard headers that use them. MinGW's header leaves them out of C++ altogether,
// so a cross build with this directory first on the include path (as a system
// directory) shows that the sources compile with the macros in force, whether or not
// NOMINMAX is defined.
#include_next <windows.h>

#ifndef min
#define min(a, b) (((a) < (b)) ? (a) : (b))
#endif
#ifndef max
#define max(a, b) (((a) > (b)) ? (a) : (b))
#endif
