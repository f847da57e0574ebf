// A small native program for the start tests: writes its working folder and the arguments it
// received, each ended by a NUL byte, to the file named by $KVP_ARGUMENTEN_BESTAND. It writes a
// temporary file first and renames it, so a reader never sees half the list.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    const char* doel = std::getenv("KVP_ARGUMENTEN_BESTAND");
    if (!doel)
        return 2;
    std::string inhoud;
    char map[4096];
    if (getcwd(map, sizeof map))
        inhoud += map;
    inhoud.push_back('\0');
    for (int i = 1; i < argc; ++i) {
        inhoud += argv[i];
        inhoud.push_back('\0');
    }
    const std::string tijdelijk = std::string(doel) + ".tmp";
    FILE* f = std::fopen(tijdelijk.c_str(), "wb");
    if (!f)
        return 1;
    const bool goed = std::fwrite(inhoud.data(), 1, inhoud.size(), f) == inhoud.size();
    if (std::fclose(f) != 0 || !goed)
        return 1;
    return std::rename(tijdelijk.c_str(), doel) == 0 ? 0 : 1;
}
