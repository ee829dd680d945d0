// Build-time tool: writes a C++ source that holds the bytes of one file as an array.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: embed IN OUT SYMBOL\n");
        return 2;
    }
    // Binary mode keeps every byte as it is, without newline translation.
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "embed: cannot read %s\n", argv[1]);
        return 1;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::fprintf(stderr, "embed: cannot write %s\n", argv[2]);
        return 1;
    }
    // A const at namespace scope is local to its source unless declared extern.
    std::fprintf(out, "extern const unsigned char %s[] = {", argv[3]);
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::fprintf(out, "%s%u,", i % 24 == 0 ? "\n" : "", bytes[i]);
    }
    // The closing 0 keeps the array valid for an empty file and is not counted in the size.
    std::fprintf(out, "0};\nextern const unsigned long %s_size = %zu;\n", argv[3], bytes.size());
    // Buffered output may fail only when flushed here, so the result decides the exit code.
    return std::fclose(out) == 0 ? 0 : 1;
}
