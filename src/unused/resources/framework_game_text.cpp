/*
 * Passes reading and look-ups on to the VLGameText table it holds.
 */
#include "unused/resources/framework_game_text.hpp"

std::shared_ptr<TGameText> TGameText::Create(const std::string& fileName) {
    auto table = std::make_shared<TGameText>();
    // The result needs no check, because a failed read is fatal.
    table->Read(fileName);
    return table;
}

int TGameText::Read(const std::string& fileName) {
    return table_.Read(fileName, 0);
}

TGameText::Lines TGameText::Find(const std::string& key) const {
    return table_.Find(key);
}

std::string TGameText::FindString(const std::string& key) const {
    return table_.FindString(key);
}
