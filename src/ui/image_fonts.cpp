/*
 * Defines three shared TrueType font pointers, each null until assigned.
 */
#include "ui/image_fonts.hpp"

std::shared_ptr<platform::TrueTypeFont> FontCalibri16;
std::shared_ptr<platform::TrueTypeFont> FontCalibri20;
std::shared_ptr<platform::TrueTypeFont> FontCalibri25;
