#pragma once

#include <algorithm>
#include <deque>
#include <ranges>
#include <set>
#include <vector>

#include "engine/core/random.h"

/// Operations on lists. Those that give an element give the default value when there is none.
namespace LumoExtension::ListExtension {

template <class T>
void Add(std::vector<T>& list, std::vector<T> additionList) {
    list.insert(list.end(), additionList.begin(), additionList.end());
}

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

template <class T, class Match>
bool Contain(const std::vector<T>& list, Match match) {
    return std::ranges::any_of(list, match);
}

template <class T>
int LastIndex(const std::vector<T>& list) {
    return static_cast<int>(list.size()) - 1;
}

template <class T>
T GetElementClamp(const std::vector<T>& list, int index) {
    return list.empty() ? T{} : list[std::clamp(index, 0, LastIndex(list))];
}

template <class T>
T FirstElement(const std::vector<T>& list) {
    return GetElementClamp(list, 0);
}

template <class T>
T LastElement(const std::vector<T>& list) {
    return GetElementClamp(list, LastIndex(list));
}

/// 0 for an empty list.
template <class T>
int RandomIndex(const std::vector<T>& list) {
    return Random().Range(0, static_cast<int>(list.size()));
}

template <class T>
T RandomElement(const std::vector<T>& list) {
    return GetElementClamp(list, RandomIndex(list));
}

template <class T>
T PopElement(std::vector<T>& list, int index) {
    if (index < 0 || index > LastIndex(list)) return T{};
    T popped = std::move(list[index]);
    list.erase(list.begin() + index);
    return popped;
}

template <class T>
T PopFirstElement(std::vector<T>& list) {
    return PopElement(list, 0);
}

template <class T>
T PopLastElement(std::vector<T>& list) {
    return PopElement(list, LastIndex(list));
}

template <class T>
T PopRandomElement(std::vector<T>& list) {
    return PopElement(list, RandomIndex(list));
}

/// Takes out the first element that matches.
template <class T, class Match>
T Remove(std::vector<T>& list, Match match) {
    return PopElement(list, std::ranges::find_if(list, match) - list.begin());
}

/// With `allowRepeat`, every element is taken once before any is taken again.
template <class T>
std::vector<T> RandomElements(const std::vector<T>& list, int count, bool allowRepeat) {
    std::vector<T> picked;
    for (std::vector<T> left = list; count > 0 && !left.empty(); --count) {
        picked.push_back(PopRandomElement(left));
        if (left.empty() && allowRepeat) left = list;
    }
    return picked;
}

/// A shuffled copy.
template <class T>
std::vector<T> Mix(const std::vector<T>& list) {
    return RandomElements(list, list.size(), false);
}

template <class T>
std::vector<T> ReverseList(const std::vector<T>& list) {
    return {list.rbegin(), list.rend()};
}

/// A view, which reads the list only when it is walked.
template <class T>
auto ReverseEnumerable(const std::vector<T>& list) {
    return std::views::reverse(list);
}

template <class T>
void Swap(std::vector<T>& list, int indexA, int indexB) {
    std::swap(list.at(indexA), list.at(indexB));
}

template <class T>
std::deque<T> ToQueue(const std::vector<T>& list) {
    return {list.begin(), list.end()};
}

template <class T>
std::vector<T> ValueList(const std::deque<T>& queue) {
    return {queue.begin(), queue.end()};
}

template <class Dictionary>
std::vector<typename Dictionary::mapped_type> ValueList(const Dictionary& dict) {
    std::vector<typename Dictionary::mapped_type> values;
    for (const auto& [key, value] : dict) values.push_back(value);
    return values;
}

template <class Dictionary>
std::set<typename Dictionary::key_type> KeyHashset(const Dictionary& dict) {
    std::set<typename Dictionary::key_type> keys;
    for (const auto& [key, value] : dict) keys.insert(key);
    return keys;
}

}  // namespace LumoExtension::ListExtension
