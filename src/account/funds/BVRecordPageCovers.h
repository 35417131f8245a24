#pragma once

#include "rx/Fwd.h"

class BVRecordPagesViewModel;
namespace kit { class ViewController; }

// The covers of a count-paged records page: the page's loading cover while a first load runs, the
// blocking overlay while a filter's load runs.
void bindRecordPageCovers(kit::ViewController* screen, const BVRecordPagesViewModel& model, rx::DisposeBag& bag);
