#include "devtools/debugger/fps/FPSLog.h"

#include "engine/Engine.h"
#include "engine/assets/Paths.h"
#include "engine/platform/Device.h"

namespace Quarvel::Vantle::Debugger::Modules::Fps {

struct FPSLogDeclaration {
    static void Inject(Module& self, const std::function<Module*(const std::string&)>& find) {
        static_cast<FPSLog&>(self)._fps = dynamic_cast<FPS*>(find("fps"));
    }
};

namespace {

const ModuleDeclaration fpsLogDeclaration(
    "Quarvel.Vantle.Debugger.Modules.Fps.FPSLog", [] { return std::make_unique<FPSLog>(); },
    ModuleDependencyAttribute{"FPS"}, InjectModuleAttribute{&FPSLogDeclaration::Inject});

/// The model names a file: nothing in it may lead out of the folder or be unwritable.
std::string FileNamePart(std::string model) {
    for (char& c : model)
        if (c == ' ' || c == '/' || c == '\\' || c == ':' || c == '\0' || c == '*' || c == '?' || c == '"' ||
            c == '<' || c == '>' || c == '|')
            c = '_';
    if (model.empty() || model == "." || model == "..") model = "unknown";
    return model;
}

}  // namespace

const CLIInstanceCommand<FPSLog> FPSLog::cliCommands[1] = {
    {"fpslog.flush", "Force the log to be written to disk", &FPSLog::FlushCommand},
};

std::filesystem::path FPSLog::GetLogPath() {
    return Paths::Persistent() / fmt::format("{0}_FPSLog.txt", FileNamePart(GetDeviceInfo()));
}

std::string FPSLog::GetDeviceInfo() { return Device::Current().Model(); }

void FPSLog::Flag(const std::string& flag) {
    if (_writer) *_writer << fmt::format("Flag: {0}\n", flag);
}

void FPSLog::OnSample(float fps) {
    ++_count;
    if (_writer) *_writer << fmt::format("{0}\t{1:.2f}\n", _count, fps);
}

std::string FPSLog::FlushCommand(const std::vector<std::string>&) {
    if (_writer) _writer->flush();
    return "Saving FPS log file.";
}

void FPSLog::OnLoad() {
    if (_fps) _fps->Sample.Subscribe(this, [this](float fps) { OnSample(fps); });
    const std::filesystem::path path = GetLogPath();
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::filesystem::path old = path;
        old += ".old";
        std::filesystem::copy_file(path, old, std::filesystem::copy_options::overwrite_existing, error);
        std::filesystem::remove(path, error);
    }
    _writer.emplace(path);
    if (!*_writer) {
        Log::Error("[FPSLog] Could not open the log file {0}", path.string());
        _writer.reset();
        return;
    }
    *_writer << fmt::format("Time\tFlags\tDevice: {0}\n", GetDeviceInfo());
    *_writer << fmt::format("\t\tSample rate: {0}s\n", FPS::kSampleInterval);
}

void FPSLog::OnUnload() {
    if (_fps) _fps->Sample.UnsubscribeAll(this);
    _writer.reset();
}

void FPSLog::OnLoadedLevel() {
    if (_writer) *_writer << fmt::format("Load: {0}\n", Scenes::ActiveName());
}

void FPSLog::OnApplicationPause(bool paused) {
    if (paused && _writer) _writer->flush();
}

}  // namespace Quarvel::Vantle::Debugger::Modules::Fps
