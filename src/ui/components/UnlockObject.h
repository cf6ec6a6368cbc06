#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

/// One row in the win panel's list of what has been unlocked.
class UnlockObject : public Component {
public:
    static void Describe(TypeBuilder<UnlockObject>& type);

    Ref<Label> title;
    Ref<Image> icon;
};
