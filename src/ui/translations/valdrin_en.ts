<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Valdrin</name>
    <message>
        <source>Valdrin计算器</source>
        <translation>Valdrin Calculator</translation>
    </message>
    <message>
        <source>钢管外径d</source>
        <translation>Diam. d</translation>
    </message>
    <message>
        <source>等效长度Le</source>
        <translation>Length Le</translation>
    </message>
    <message>
        <source>轴向压力N</source>
        <translation>Axial N</translation>
    </message>
    <message>
        <source>弯  矩M</source>
        <translation>Mom. M</translation>
    </message>
    <message>
        <source>砼强度等级:</source>
        <translation>Concrete:</translation>
    </message>
    <message>
        <source>钢材:</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>钢管厚度:</source>
        <translation>Thickness:</translation>
    </message>
    <message>
        <source>更多...</source>
        <translation>More...</translation>
    </message>
    <message>
        <source>计  算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>关  于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>退  出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>钢管外径 d, mm</source>
        <translation>Outer diameter d, mm</translation>
    </message>
    <message>
        <source>等效长度 Le, m</source>
        <translation>Effective length Le, m</translation>
    </message>
    <message>
        <source>轴向压力 N, kN</source>
        <translation>Axial force N, kN</translation>
    </message>
    <message>
        <source>弯矩 M, kN·m</source>
        <translation>Moment M, kN·m</translation>
    </message>
    <message>
        <source>砼抗压强度设计值 fc, N/mm²</source>
        <translation>Concrete design strength fc, N/mm²</translation>
    </message>
    <message>
        <source>砼弹性模量 Ec, ×10⁴ N/mm²</source>
        <translation>Concrete modulus Ec, ×10⁴ N/mm²</translation>
    </message>
    <message>
        <source>钢材强度设计值 fa, N/mm²</source>
        <translation>Steel design strength fa, N/mm²</translation>
    </message>
    <message>
        <source>钢材弹性模量 Ea, ×10⁵ N/mm²</source>
        <translation>Steel modulus Ea, ×10⁵ N/mm²</translation>
    </message>
    <message>
        <source>砼强度等级</source>
        <translation>Concrete grade</translation>
    </message>
    <message>
        <source>钢材</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>钢管厚度</source>
        <translation>Wall thickness</translation>
    </message>
    <message>
        <source>%1 %2（%3）</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>规范：</source>
        <translation>Code: </translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>规范(&amp;C)</source>
        <translation>&amp;Code</translation>
    </message>
    <message>
        <source>数据错误</source>
        <translation>Data error</translation>
    </message>
    <message>
        <source>该编辑域应为实数值!</source>
        <translation>This field must hold a real number!</translation>
    </message>
    <message>
        <source>轴向压力N应大于零!</source>
        <translation>The axial force N must be greater than zero!</translation>
    </message>
    <message>
        <source>截面不够</source>
        <translation>Section insufficient</translation>
    </message>
    <message>
        <source>请加大截面尺寸或提高材料强度!</source>
        <translation>Enlarge the section or use stronger materials!</translation>
    </message>
    <message>
        <source>%1应为列表中的一项(%2)!</source>
        <translation>%1 must be one of the list (%2)!</translation>
    </message>
    <message>
        <source>没有完成的计算：请先输入并按“计  算”!</source>
        <translation>Nothing calculated yet: enter the inputs and press "Calculate" first!</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>导出计算书...</source>
        <translation>Export report...</translation>
    </message>
    <message>
        <source>打印预览...</source>
        <translation>Print preview...</translation>
    </message>
    <message>
        <source>打印...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>导出计算书</source>
        <translation>Export report</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>HTML 文件 (*.html)</source>
        <translation>HTML files (*.html)</translation>
    </message>
    <message>
        <source>计算书已导出，但 PDF 的文字映射未能修复，从中复制的文字可能出现错误的字符。</source>
        <translation>The report was exported, but the PDF's text mapping could not be repaired: text copied from it may show wrong characters.</translation>
    </message>
    <message>
        <source>工程名称:</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>构件:</source>
        <translation>Member:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>打印计算书</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>确  定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>钢管砼单肢柱的承载力设计值</source>
        <translation>Design resistance of the concrete-filled tube column</translation>
    </message>
    <message>
        <source>钢管砼轴心受压短柱的承载力设计值</source>
        <translation>Design resistance of the short column in axial compression</translation>
    </message>
    <message>
        <source>钢管砼的套箍指标</source>
        <translation>Confinement index of the concrete-filled tube</translation>
    </message>
    <message>
        <source>钢管内砼的横截面面积</source>
        <translation>Cross-section area of the concrete inside the tube</translation>
    </message>
    <message>
        <source>钢管的横截面面积</source>
        <translation>Cross-section area of the steel tube</translation>
    </message>
    <message>
        <source>考虑长细比影响的承载力折减系数</source>
        <translation>Reduction factor for slenderness</translation>
    </message>
    <message>
        <source>考虑偏心率影响的承载力折减系数</source>
        <translation>Reduction factor for eccentricity</translation>
    </message>
    <message>
        <source>柱较大弯矩端的轴向压力对构件截面重心的偏心距</source>
        <translation>Eccentricity of the axial force at the column end with the larger moment</translation>
    </message>
    <message>
        <source>钢管的内半径</source>
        <translation>Inner radius of the tube</translation>
    </message>
    <message>
        <source>钢管的抗拉抗压强度设计值</source>
        <translation>Design strength of the tube steel</translation>
    </message>
    <message>
        <source>砼的抗压强度设计值</source>
        <translation>Design compressive strength of the concrete</translation>
    </message>
    <message>
        <source>钢管外径与壁厚之比值</source>
        <translation>Ratio of outer diameter to wall thickness</translation>
    </message>
    <message>
        <source>含钢率:</source>
        <translation>Steel ratio:</translation>
    </message>
    <message>
        <source>钢管重:</source>
        <translation>Tube weight:</translation>
    </message>
    <message>
        <source>计算结果（%1）</source>
        <translation>Results (%1)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>控制验算：</source>
        <translation>Governing check: </translation>
    </message>
    <message>
        <source>，利用率 </source>
        <translation>, utilisation </translation>
    </message>
    <message>
        <source>适用条件：</source>
        <translation>Conditions of use:</translation>
    </message>
    <message>
        <source>满足</source>
        <translation>met</translation>
    </message>
    <message>
        <source>不满足</source>
        <translation>not met</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>若发现问题,请将数据文件及问题的简要说明发至</source>
        <translation>Found a problem? Send the data files and a short note to </translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>钢管规格(&amp;T)</source>
        <translation>&amp;Tube catalogue</translation>
    </message>
    <message>
        <source>热成型圆形空心型钢</source>
        <translation>hot-finished circular hollow sections</translation>
    </message>
    <message>
        <source>冷成型焊接圆形空心型钢</source>
        <translation>cold-formed welded circular hollow sections</translation>
    </message>
    <message>
        <source>AISC 型钢数据库的圆形 HSS</source>
        <translation>round HSS of the AISC Shapes Database</translation>
    </message>
    <message>
        <source>AISC 型钢数据库的标准钢管</source>
        <translation>standard pipe of the AISC Shapes Database</translation>
    </message>
    <message>
        <source>任意壁厚(&amp;A)</source>
        <translation>&amp;Any wall</translation>
    </message>
    <message>
        <source>不限外径，取最轻(&amp;L)</source>
        <translation>&amp;Lightest of any diameter</translation>
    </message>
    <message>
        <source>　钢管：</source>
        <translation>  Tubes: </translation>
    </message>
    <message>
        <source>钢管外径d“%1”不是正数，%2 的截面按外径选取。</source>
        <translation>The outer diameter d “%1” is not a positive number; the sections of %2 are chosen by their diameter.</translation>
    </message>
</context>
</TS>
