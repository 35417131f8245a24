#pragma once

namespace kit {

class View;

// The height a view's constraints give it at `width` when nothing holds its height: the
// compressed fitting height of self-sizing cells. The view is measured in a private tree and put
// back where it was.
double fittingHeight(View* view, View* content, double width);

} // namespace kit
