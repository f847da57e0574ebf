// kvp: the command-line companion for administrators and for checking guide files.

#include <cstdio>

int main(int argc, char* argv[]) {
    std::fprintf(stderr, "usage: kvp new FILE | resave IN OUT | dump FILE\n");
    return 2;
}
