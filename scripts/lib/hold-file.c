/* Holds a file open as a virus scanner does: reading it and letting others read it, so that
   nobody can write, rename or delete it meanwhile. Prints "held" once it has the file, then
   waits until it is ended. For scripts/check-windows-install, which builds it with mingw-w64. */
#include <stdio.h>
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        fputs("usage: hold-file FILE\n", stderr);
        return 2;
    }
    HANDLE file = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) return 1;
    puts("held");
    fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
