#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace render {

/// An RGB picture, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

/// Reads back the window's framebuffer (bound as 0) as it was drawn, before it is presented.
Picture readFramebuffer(int width, int height);

/// Writes a picture as PNG; false (with a log line) when the file cannot be written.
bool writePng(const Picture& picture, const std::string& path);

/// Writes the window's framebuffer as PNG a few rows at a time, never holding the whole picture; false
/// (with a log line) when the file cannot be written.
bool writeFramebufferPng(int width, int height, const std::string& path);

}  // namespace render
