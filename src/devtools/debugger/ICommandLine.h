#pragma once

#include <string>
#include <vector>

namespace Quarvel::Vantle::Debugger {

class ICommandLine {
public:
    virtual ~ICommandLine() = default;
    virtual const std::vector<std::string>& History() const = 0;
    virtual std::vector<std::string> Commands() const = 0;
    virtual void Execute(const std::string& arguments) = 0;
};

}  // namespace Quarvel::Vantle::Debugger
