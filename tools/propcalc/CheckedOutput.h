#pragma once
// Standard output with every write and the final flush checked, and the exit
// statuses of propcalc, one rule for every form.
#include <cstdio>
#include <string_view>

inline constexpr int kExitComputed = 0;
inline constexpr int kExitUsage = 1;        // an unknown mode or option, a missing or extra argument
inline constexpr int kExitInputOutput = 1;  // a failed read of the input or write of the output
inline constexpr int kExitRefused = 2;      // a state refused (in --table: any row)

class CheckedOutput {
public:
    explicit CheckedOutput(std::FILE* out) : m_out(out) {}
    // Writes the text; after the first failure nothing more is written.
    void Write(std::string_view text);
    bool Failed() const { return m_error != 0; }
    // Flushes. On a failed write or flush prints one message naming standard
    // output and the error and returns kExitInputOutput; else status.
    int Finish(int status);

private:
    std::FILE* m_out;
    int m_error = 0;
};
