#include "basis_section.h"

namespace valdrin::report {

Section basisSection()
{
    ItemTable sources;
    sources.rows = {
        {"计算规则", "《钢管混凝土结构设计与施工规程》CECS 28:90（中国计划出版社，1990）：单肢柱承载力 Nu = φl·φe·N0，"
                     "短柱承载力 N0 = fc·Ac·(1 + √θ + θ)，套箍指标 θ，长细比折减系数 φl，偏心率折减系数 φe。"
                     "本计算书未标条文号：未找到可核对的规程原文。"},
        {"材料强度", "混凝土 fc 与钢材 fa 取程序自带的强度表（数值取自当时的规范）；选“其它”时取输入值。"},
    };
    Section s{"二、计算依据", {sources}};
    const char* const notes[] = {
        "说明 1：壁厚按整毫米从 t = 1 mm 起逐一试算，每次按该壁厚所属的分组取钢材强度 fa，取第一个满足 Nu ≥ N 的壁厚；"
        "内半径 rc = d/2 − t 不大于零时搜索结束，截面不够。",
        "说明 2：计算长度 Le 以 m 输入，换算为 mm：Le = 1000 × Le(m)。",
        "说明 3：偏心距取弯矩的绝对值 e0 = 1000 × |M| / N：圆截面上弯矩的正负只表示方向。轴向压力 N 须大于零。",
        "说明 4：Le/d ≤ 4 的短柱取 φl = 1。",
        "说明 5：运算按扩展精度（64 位有效数字）进行，每个存储值舍入为双精度。长度、力、面积、强度列出 1 位小数，"
        "比值与系数列出 4 位小数；代入式中的数值必要时多列几位，使按列出的数值复算得到列出的结果。",
        "说明 6：使用条件中参考栏为“程序自检”者是程序自身的检查（各折减系数在 (0, 1] 内，0 < Nu ≤ N0），不是规程条文。",
    };
    for (const char* note : notes)
        s.blocks.push_back(Paragraph{note});
    return s;
}

}  // namespace valdrin::report
