#pragma once

#include <string>
#include <vector>

class CheckPointManagerC_VKT;

/// What would leave runners stranded in the loaded world. It switches on every area's navigation.
std::vector<std::string> FindRaceFaults(const CheckPointManagerC_VKT& world);

/// Starts the game in the current engine, and finds the faults of every chapter.
std::vector<std::string> CheckRaces();
