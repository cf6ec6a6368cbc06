#pragma once

#include "core/tasks/TaskEnumerator.h"
#include "support/WorldTest.h"

/// A world with the content manager over the shipped files, and a player's folder that the test can add to.
class ContentFixture : public WorldTest {
protected:
    /// Advances a task once a frame, and gives its last status.
    TaskEnumeratorStatus Finish(TaskEnumerator&& task);
    void StartContent();
    /// A stored bundle of templates, by their names.
    void AddBundle(const std::string& name, const std::map<std::string, std::string>& templates);
};
