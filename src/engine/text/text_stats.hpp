#pragma once
#include "engine/text/text.hpp"

namespace engine::text_detail {

// The counters behind engine::text_stats().
TextStats& stats();

}  // namespace engine::text_detail
