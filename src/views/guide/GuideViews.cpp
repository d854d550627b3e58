#include "views/guide/GuideViews.h"

GUIGuideViewMaxi::GUIGuideViewMaxi() : TypedView(TYPE) {}

ViewportGuideViewMaxi::ViewportGuideViewMaxi() : TypedView(TYPE) {}
