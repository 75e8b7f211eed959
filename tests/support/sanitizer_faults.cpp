// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the fault named by its argument, for the check that the sanitized build
// (make sanitize) reports each one and ends the program that made it. Without a
// report it ends normally, having said so.
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

int *volatile g_kept;  // volatile, so that the compiler keeps what is done with it

}  // namespace

int main(int argc, char **argv) {
    const char *fault = argc > 1 ? argv[1] : "";
    if (std::strcmp(fault, "leak") == 0) {
        g_kept = new int[4];
        g_kept = nullptr;
    } else if (std::strcmp(fault, "overflow") == 0) {
        g_kept = new int[4];
        volatile int past = 4;
        std::printf("%d\n", g_kept[past]);
        delete[] g_kept;
    } else if (std::strcmp(fault, "undefined") == 0) {
        volatile int largest = INT_MAX;
        std::printf("%d\n", largest + 1);
    } else {
        std::fprintf(stderr, "no such fault: %s\n", fault);
        return 2;
    }
    std::puts("ended without a report");
    return 0;
}
