#pragma once

// Registers the news and flash-news pages and articles by class name.
namespace BVNewsScreens {
void registerScreens();
}
