#pragma once

#include "engine/ui/text.h"
#include "support/playground.h"

/// The booted game, for tests that read its screens.
class ScreenStage : public Playground {
protected:
    static DataManagerC_VKT& Data() { return *DataManagerC_VKT::Ins(); }

    /// The lettering that is switched on below an object, joined by spaces.
    static std::string Words(const SceneObject& holder) {
        std::string words;
        for (const Text* text : holder.GetAllInChildren<Text>()) words += (words.empty() ? "" : " ") + text->GetText();
        return words;
    }
    template <class T>
    std::string WordsOf() {
        return Words(First<T>().Object());
    }
};
