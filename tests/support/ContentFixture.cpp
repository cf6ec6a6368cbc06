/*
 * Drives content tasks and the content manager's start in the test world a frame at a time, and
 * stores bundles in the player's folder.
 */
#include "support/ContentFixture.h"

#include <thread>

#include "content/ContentManagerController.h"
#include "engine/io/Zip.h"

TaskEnumeratorStatus ContentFixture::Finish(TaskEnumerator&& task) {
    // A download takes real time.
    for (int steps = 0; steps < 20000 && task.Advance(); ++steps) {
        // 20000 rounds sleep for at least 20 seconds in all; a task still unfinished then is given
        // up, and its status at that point is returned.
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return task.Status();
}

void ContentFixture::StartContent() {
    const Ref<ContentManagerController> controller = ContentManagerController::Instance();
    controller->Object().KeepAcrossScenes();
    ASSERT_TRUE(StepUntil([&] { return controller->IsInitialized(); }));
}

void ContentFixture::AddBundle(const std::string& name, const std::map<std::string, std::string>& templates) {
    ZipWriter archive;
    for (const auto& [templateName, json] : templates) archive.Add(templateName + ".template", json);
    persistentFolder.Write("bundle/" + name, archive.Finish());
}
