#pragma once
// The program's own message texts, shared by the window and the command line.

namespace valdrin::text {

inline constexpr const char* kNotARealNumber = "该编辑域应为实数值!";
inline constexpr const char* kDataErrorCaption = "数据错误";
inline constexpr const char* kForceNotPositive = "轴向压力N应大于零!";
inline constexpr const char* kInsufficientSection = "请加大截面尺寸或提高材料强度!";
inline constexpr const char* kInsufficientCaption = "截面不够";
inline constexpr const char* kApplicationTitle = "Valdrin";

}  // namespace valdrin::text
