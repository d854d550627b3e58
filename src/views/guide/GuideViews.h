// The two help screens of the tablet. Each is a sketch of the viewer with numbered marks, and a
// legend.
#pragma once

#include "views/core/TypedView.h"

class GUIGuideViewMaxi : public TypedView {
public:
    static constexpr Word TYPE{"GUIGuideViewMaxi"};
    GUIGuideViewMaxi();
};

class ViewportGuideViewMaxi : public TypedView {
public:
    static constexpr Word TYPE{"ViewportGuideViewMaxi"};
    ViewportGuideViewMaxi();
};
