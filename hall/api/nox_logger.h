// The hall's one diagnostic channel. Main thread only. Never log credentials.
#pragma once

namespace LxGame {

// The bits of GetLogFlag.
constexpr int kLogErrors = 1;
constexpr int kLogTraces = 2;
constexpr int kLogToUI = 4;

class INoxLogger {
public:
    virtual ~INoxLogger() = default;

    virtual bool Initialize() = 0;
    virtual void Unitialize() = 0;
    [[gnu::format(printf, 2, 3)]] virtual void OutputErrLog(const char* format, ...) = 0;
    [[gnu::format(printf, 2, 3)]] virtual void OutputTraceLog(const char* format, ...) = 0;
    virtual int GetLogFlag() = 0;
};

// Never null. The first call, also after a release, reads the switches and opens the log file.
INoxLogger* GetNoxLoggerInstance();
void ReleaseNoxLogger();

}  // namespace LxGame
