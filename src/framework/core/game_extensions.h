#pragma once

#include <string>

#include "engine/core/event.h"

class EdgeCollider2D;
template <class T>
class Fields;

namespace LumoExtension::GameExtensions {

/// The "store" settings.
struct StoreSettings {
    static void Describe(Fields<StoreSettings>& fields);

    std::string host;  ///< An http or https address, to which the page's path is added.
};

/// Once in a launch, when the first scene is loaded and before its first frame.
void OnGameStart();
void SetMobileFPS();
void CheckFirstSession();
/// Whether this launch is the first of its calendar day.
bool IsFirstSessionInDay();

/// Counts an occasion to ask for a rating. `finish` runs when the dialog closes, or at once when none opens.
void RateApp(Callback finish = {});
/// True on the first occasion and on the fifth.
bool CanRate();
/// Opens the app's page in the store, and marks the app as rated once it is open.
void OpenGoogleStore();

/// In lower case, with "_" for each space.
std::string ProductNameSimplified();
/// The sum of the squared lengths of its segments.
float GetTotalSquareMagnitude(const EdgeCollider2D& edgeCollider);

}  // namespace LumoExtension::GameExtensions
