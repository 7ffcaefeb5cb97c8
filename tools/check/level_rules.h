#pragma once

#include <string>
#include <vector>

#include "check/placed.h"

class ChapterData_VKT;

/// The rules that keep the game playable, as far as a program can see them. Answers those that the content of the
/// current engine breaks.
std::vector<std::string> CheckLevelRules();

/// Those about one chapter's scene.
void CheckWorld(const ChapterData_VKT& chapter, Placed::Roots scene, Findings& findings);
