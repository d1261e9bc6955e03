/*
 * Checks the templates in two layers: Substitute, which puts values and worked out expressions
 * into a text, and PieceExpander, which turns pieces, styles and repeats into plain elements. The
 * piece tests go through Expanded, which defines a fixed set of pieces, expands the given use
 * beside them and returns the result as text. Mistakes are expected as exceptions from either
 * layer.
 */
#include <gmock/gmock.h>

#include "pack/templates/piece_expander.h"

namespace Quorvane {
namespace {

TEST(Substitution, ReplacesValuesAndWorksOutExpressions) {
    const Values values{{"i", "3"}, {"label", "翡翠"}, {"none", ""}, {"grey", "#808080"}, {"glass", "#00000080"}};
    // Some results hang on reading rules. Cosine takes degrees, and 10-4-3 groups from the left to
    // give 3. In "i > 2 ? i + 1 : 0:000" the first colon belongs to the choice and the second
    // starts the format, hence 004. An empty value counts as false. Adding 50 to a colour goes
    // halfway to white, from 80 to C0, and the alpha of glass stays 80.
    const std::pair<const char*, const char*> cases[] = {
        {"pos$i/$(label)x {0:00} $$", "pos3/翡翠x {0:00} $"},
        {"$(40 + i * 120) $((1+2)*-$i) $(10-4-3)", "400 -9 3"},
        {"$(i/4) $(7 % i) $(0.1*3) $(cos(90))", "0.75 1 0.3 0"},
        {"$(i:00) $(i > 2 ? i + 1 : 0:000)", "03 004"},
        {"$(none || label == '翡翠' && !(i != 3.0))", "1"},
        {"$(max(1, i, 2) + floor(-0.5))", "2"},
        {"$(grey+50) $(grey-50) $(glass+100)", "#C0C0C0 #404040 #FFFFFF80"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Substitute(text, values), expected);
    for (const char* mistake : {"$j", "5$", "$(1+)", "$(1", "$(label*2)", "$(1/0)", "$(tan(1))", "$('open)"})
        EXPECT_THROW(Substitute(mistake, values), std::runtime_error) << mistake;
}

// The use is parsed in one list with the definitions, so a second Card or a repeated attribute
// also fails in here. Definitions leave nothing in the result.
std::string Expanded(const std::string& use) {
    const Element list = ParseElement("test.xml", R"xml(<Assets>
        <Style name="body" size="40" color="$ink"><Outline width="1"/></Style>
        <Style name="title" style="body" size="56"/>
        <Piece name="Card" label="" w="10" h="$(w*2)">
          <Image size="$w $h"><Text name="Label" if="$label" text="$label"><Outline/></Text>
            <Panel name="Inner"><Slot/></Panel></Image>
        </Piece>
        <Piece name="Framed"><Card w="1"><Node name="First"/><Slot/></Card></Piece>
        <Piece name="Pair"><Node name="A"/><Node name="B"/></Piece>
        <Piece name="Loop"><Loop/></Piece>)xml" + use +
                                                      "</Assets>");
    PieceExpander expander({{"ink", "#111111"}});
    expander.Define(list);
    std::string xml;
    for (const Element& element : expander.ExpandChildren(list))
        xml += element.ToXml();
    // Single quotes let the expected texts stand in C++ strings without escapes.
    std::ranges::replace(xml, '"', '\'');
    return xml;
}

TEST(Pieces, ExpandToPlainElements) {
    // Attributes that are no parameter of a piece go to its root, and child nodes go to the Slot
    // while Button and clip join the root. Edits run in order: once Label is renamed to L, the
    // next one must ask for L. In "$$5" the pair shrinks to one dollar once, though the value
    // passes through two pieces. Of two styles the later wins, so "title body" has size 40. The
    // last name of a Repeat takes the rest of its entry, "1 2" for at.
    const std::pair<const char*, const char*> cases[] = {
        {"<Card name='C' w='3' at='1 2'/>", "<Image size='3 6' name='C' at='1 2'><Panel name='Inner'/></Image>"},
        {"<Card><Button/><Node name='N'/><clip name='c'/></Card>",
         "<Image size='10 20'><Panel name='Inner'><Node name='N'/></Panel><Button/><clip name='c'/></Image>"},
        {"<Framed><Node name='Mine'/></Framed>",
         "<Image size='1 2'><Panel name='Inner'><Node name='First'/><Node name='Mine'/></Panel></Image>"},
        {"<Card label='x'><Edit path='Label' name='L'><Shadow/></Edit><Edit path='L' component='Outline' width='2'/>"
         "<Remove path='Inner'/></Card>",
         "<Image size='10 20'><Text name='L' text='x'><Outline width='2'/><Shadow/></Text></Image>"},
        {"<Framed h='$$5'/>", "<Image size='1 $5'><Panel name='Inner'><Node name='First'/></Panel></Image>"},
        {"<Text style='title' color='red'/>", "<Text color='red' size='56'><Outline width='1'/></Text>"},
        {"<Text style='title body'><Outline width='9'/></Text>",
         "<Text size='40' color='#111111'><Outline width='9'/></Text>"},
        {"<Pair/>", "<Node name='A'/><Node name='B'/>"},
        {"<Repeat count='2' from='1' as='row'><Repeat count='$row'><N n='$row$i'/></Repeat></Repeat>",
         "<N n='10'/><N n='20'/><N n='21'/>"},
        {"<Repeat as='id at' in='a 1 2; b 3;'><N n='$id$i' at='$at'/></Repeat>",
         "<N n='a0' at='1 2'/><N n='b1' at='3'/>"},
    };
    for (const auto& [use, expected] : cases)
        EXPECT_EQ(Expanded(use), expected) << use;
}

TEST(Pieces, RefuseWhatWouldSilentlyBeLost) {
    // Loop contains itself, Pair has two roots and so no single one to take at, and the Label of a
    // Card without a label has been dropped before the Edit looks for it.
    for (const char* use : {"<Loop/>", "<Pair at='1 1'/>", "<Text style='bdy'/>", "<Card><Edit path='Label'/></Card>",
                            "<Repeat><N/></Repeat>", "<Piece name='Card'/>", "<N a='1' a='2'/>"}) {
        EXPECT_THROW(Expanded(use), ContentError) << use;
    }
}

} // namespace
} // namespace Quorvane
