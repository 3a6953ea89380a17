#pragma once

#include <memory>
#include <string>

#include "engine/services/log.hpp"

namespace spdlog {
class logger;
}

namespace pawtel {

// Every line goes to pawtel.log in the data directory (rotated at 5 MB, three files kept);
// warnings and errors, and with verbose also information, go to standard error as well.
class FileLogSink : public LogSink {
  public:
    FileLogSink(const std::string& directory, bool verbose);
    ~FileLogSink() override;
    void Write(LogLevel level, std::string_view line) override;

  private:
    std::shared_ptr<spdlog::logger> file_;
    std::shared_ptr<spdlog::logger> console_;
    bool verbose_;
};

}  // namespace pawtel
