/*
 * Drives the XML parser through its interface: walking, building, removing, saving, and refusing
 * damaged or too deeply nested text. The parser keeps a current position and a child position, and
 * nearly everything is read, added or removed relative to these, so the order of calls within a
 * test matters. EnterRoot sets a document and steps inside its root, after which the next search
 * starts at the root's children. Text and Doc turn the buffer-based getters into strings.
 */
#include "hall/runtime/text/xml_parser.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/files/temp_dir.h"

namespace LxGame {
namespace {

class XmlTest : public testing::Test {
protected:
    std::string Text(bool (ITinyXMLParser::*read)(char*, int) const) {
        // A refused call gives "<failed>", which tells it apart from a call that succeeds with an
        // empty text.
        char text[512] = "";
        return (*xml.*read)(text, sizeof text) ? text : "<failed>";
    }

    std::string Tag() { return Text(&ITinyXMLParser::GetTagName); }

    // Without the printer's line ends, indentation and other blanks.
    std::string Doc() {
        std::string text = Text(&ITinyXMLParser::GetDoc);
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    }

    // A failed assertion here leaves this function alone, and the calling test goes on.
    void EnterRoot(const char* text) { ASSERT_TRUE(xml->SetDoc(text) && xml->FindElem() && xml->IntoElem()); }

    XmlParserPtr xml{CreateXMLParser()};
};

TEST_F(XmlTest, WalksSiblingsByNameIgnoringCaseAndStaysPutAtTheEnd) {
    EnterRoot("<?xml version='1.0'?><r><ITEM n='1' m='0'>one</ITEM><!--note--><other/><item n='2'/></r>");
    ASSERT_TRUE(xml->FindElem("item"));
    EXPECT_EQ(Text(&ITinyXMLParser::GetData), "one");
    char cut[3];
    EXPECT_TRUE(xml->GetData(cut, sizeof cut));
    // Two characters and the zero fill the buffer, and the cut text still counts as success.
    EXPECT_STREQ(cut, "on");
    EXPECT_TRUE(xml->GetAttribName(1, cut, sizeof cut));
    EXPECT_STREQ(cut, "m");

    ASSERT_TRUE(xml->FindElem());
    EXPECT_STREQ(GetTagName(xml.get(), 9999), "other");
    EXPECT_EQ(Text(&ITinyXMLParser::GetData), "");
    EXPECT_EQ(Text(&ITinyXMLParser::GetElemContent), "<failed>");
    EXPECT_TRUE(xml->FindElem("item"));
    // A failed search leaves the position on the second item, whose n is read next.
    EXPECT_FALSE(xml->FindElem("item"));
    EXPECT_STREQ(GetAttrib(xml.get(), "n", 9999), "2");
    EXPECT_STREQ(GetAttrib(xml.get(), "m", 9999), "");

    ASSERT_TRUE(xml->OutOfElem());
    EXPECT_EQ(Tag(), "r");
    // The first item is written ITEM, so the lower-case answer shows that stepping out keeps the
    // child position on the second one.
    EXPECT_EQ(Text(&ITinyXMLParser::GetChildTagName), "item");
}

TEST_F(XmlTest, DamagedTextLeavesNoDocument) {
    const std::string whole = "<r a='1'><b>text</b><![CDATA[x]]><!--c--></r>";
    // From 2, because TinyXML takes a lone "<" for a node of unknown kind.
    for (size_t size = 2; size < whole.size(); ++size) {
        // A good document is set before each damaged one, so the checks also prove that a failed
        // call drops what was there before.
        ASSERT_TRUE(xml->SetDoc(whole.c_str()) && xml->FindElem());
        EXPECT_FALSE(xml->SetDoc(whole.substr(0, size).c_str())) << size;
        EXPECT_FALSE(xml->IsWellFormed() || xml->FindElem() || xml->IntoElem()) << size;
    }
    EXPECT_FALSE(xml->Load(static_cast<const void*>(nullptr)));
}

TEST_F(XmlTest, ReadingNeverPassesTheEndOfATextThatStopsInsideACharacter) {
    using namespace std::string_view_literals;
    // What stands behind the zero byte would complete the document.
    const test::TempDir folder;
    // E5 opens a character of three bytes, which would reach past the zero. The sv suffix keeps
    // the zero and what follows it in the literal.
    const std::string path = folder.Write("cut.xml", "\xEF\xBB\xBF<r a='\xE5\0x'/>"sv);
    EXPECT_FALSE(xml->Load(path.c_str()));
}

TEST_F(XmlTest, BuildsADocumentFromNothing) {
    EXPECT_FALSE(xml->AddChildElem("early"));
    ASSERT_TRUE(xml->AddElem("r"));
    // Insertion fails while r has no child, and works once b is there.
    EXPECT_FALSE(xml->InsertChildElem("nowhere"));
    xml->AddChildElem("b", INT_MIN);
    xml->InsertChildElem("a");
    // Goes to a, since inserting it moved the child position there. INT_MIN is the longest int in
    // print, eleven characters with its sign.
    xml->SetChildAttrib("n", INT_MIN);
    xml->IntoElem();
    xml->AddElem("c", "<", kXmlWithCData);
    // Inserted elements go ahead of their siblings: first ends up before a and b, not just before
    // c. It also becomes the current element, so the new content replaces its "old".
    xml->InsertElem("first", "old");
    xml->SetElemContent("new");
    EXPECT_EQ(Doc(), R"(<r><first>new</first><an="-2147483648"/><b>-2147483648</b><c><![CDATA[<]]></c></r>)");
}

TEST_F(XmlTest, SubDocumentsAreReadNodeByNode) {
    ASSERT_TRUE(xml->SetDoc("<r><old/></r>") && xml->FindElem());
    EXPECT_TRUE(xml->InsertChildSubDoc(" <a/> <b>t</b>"));
    // The nodes are inserted at the front one after another, which turns their order round: a goes
    // before old, then b before a.
    EXPECT_EQ(Text(&ITinyXMLParser::GetChildTagName), "b");
    // Reading ends at the first thing that is no markup, and what was read up to there stays. In
    // the next call the wrong end tag does the same after broken has been added.
    EXPECT_TRUE(xml->AddChildSubDoc("<!--c--> stop <never/>"));
    EXPECT_TRUE(xml->AddChildSubDoc("<broken></wrong><never/>"));
    EXPECT_TRUE(xml->AddSubDoc("<second/>"));
    EXPECT_EQ(Doc(), "<r><b>t</b><a/><old/><!--c--><broken/></r><second/>");
}

TEST_F(XmlTest, PlacesFindsAndRemovesOtherNodes) {
    using enum XmlNodeType;
    EnterRoot("<r><a/></r>");
    xml->FindElem();
    EXPECT_TRUE(xml->AddNode(CData, "d"));
    EXPECT_TRUE(xml->InsertNode(Comment, "c"));
    EXPECT_EQ(Tag(), "#comment");
    // The declaration lands at the head of the document, although the current position is inside
    // r.
    EXPECT_TRUE(xml->InsertNode(ProcessingInstruction, "1.0"));
    EXPECT_FALSE(xml->AddNode(None, ""));
    EXPECT_EQ(Doc(), R"(<?xmlversion="1.0"?><r><!--c--><a><![CDATA[d]]></a></r>)");

    xml->ResetPos();
    EXPECT_EQ(xml->FindNode(Element), Element);
    EXPECT_EQ(xml->FindNode(Whitespace), NotFound);
    // The search for blanks left the position alone, and this one goes down into r to find the
    // comment.
    EXPECT_EQ(xml->FindNode(Comment), Comment);
    EXPECT_TRUE(xml->RemoveNode());
    // A search for text accepts a CDATA section, and the answer names the type that was found.
    EXPECT_EQ(xml->FindNode(Text), CData);
}

TEST_F(XmlTest, RemovalStepsBackAndDropsThePositionsInside) {
    EnterRoot("<r><a/><b><inner/></b><c/></r>");
    xml->FindElem("a");
    xml->SavePos("kept");
    xml->FindElem("b");
    xml->FindChildElem();
    xml->SavePos("inside");
    xml->ResetPos();
    ASSERT_TRUE(xml->RestorePos("inside"));
    // The saved position covers both levels: b is current again and inner is its child.
    EXPECT_EQ(Tag(), "b");

    EXPECT_TRUE(xml->RemoveElem());
    EXPECT_EQ(Tag(), "a");
    EXPECT_FALSE(xml->RemoveChildElem());
    // The position pointed into b, which is gone. The one saved on a is still good.
    EXPECT_FALSE(xml->RestorePos("inside"));
    EXPECT_TRUE(xml->RestorePos("kept") && xml->RemoveElem() && xml->FindElem());
    EXPECT_EQ(Doc(), "<r><c/></r>");

    // The first step leads from c to r, the second from r to the document.
    ASSERT_TRUE(xml->OutOfElem() && xml->OutOfElem());
    EXPECT_FALSE(xml->RemoveElem()) << "the document itself stays";
}

TEST_F(XmlTest, RefusesNestingThatWouldOverflowTheStack) {
    const auto nested = [](std::string_view level, int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += level;
        for (int i = 0; i < depth; ++i) text += "</a>";
        return text;
    };
    // Each piece opens one level that stays open. The rest is there to mislead a simple count:
    // closed siblings, a "/>" inside quotes, end tags inside a comment or a CDATA section, and
    // multi-byte characters. The limit lies somewhere from 200 up to 299 levels.
    for (const char* level : {"<a>", "<a><b/><c></c>", "<a b='/>'>", "<a><!-- ></a>-->", "<a><![CDATA[></a>]]>",
                              "<a c='\xE4\xB8\xAD'>\xE4\xB8\xAD&#20013;&#x4e2d;&lt;\xE4\xB8\xAD"}) {
        EXPECT_TRUE(xml->SetDoc(nested(level, 200).c_str())) << level;
        EXPECT_FALSE(xml->SetDoc(nested(level, 300).c_str())) << level;
    }
    // At this depth the text must be turned down without recursing through its levels.
    EXPECT_FALSE(xml->SetDoc(nested("<a>", 300'000).c_str()));
    // Read byte by byte, as declared: the byte after a GBK character is not taken for part of it.
    const std::string gbk = "<?xml version='1.0' encoding='GBK'?>";
    EXPECT_TRUE(xml->SetDoc((gbk + nested("<a>\xE5\xA1", 200)).c_str()));
    EXPECT_FALSE(xml->SetDoc((gbk + nested("<a>\xE5\xA1", 300)).c_str()));
}

// Each is a document that TinyXML reads without fault, 300 levels deep, where reading the tags byte by byte would
// count at most two.
TEST_F(XmlTest, RefusesNestingHiddenFromAPlainReadingOfTheTags) {
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    const std::string utf8 = "<?xml version='1.0' encoding='UTF-8'?>";
    const std::string down = repeated("<a>", 300);
    const std::string up = repeated("</a>", 300);
    // In the first case E4 announces three bytes and so takes "</" into the text. Nothing is
    // closed there and all 300 levels stay open, while a reading by bytes sees an end tag begin
    // after every start tag.
    const std::string cases[] = {
        // A cut UTF-8 character takes the '<' after it, or a quote.
        utf8 + repeated("<a>\xE4</", 300) + up,
        utf8 + "<r>\xE4<!--" + down + "-->" + up + "</r>",
        utf8 + "<r b='\xE4'\"'>" + down + "\"" + up + "</r>",
        // A character reference runs from "&#" to the next ';' when only digits come before it.
        repeated("<a>&#x</a>x1;", 300) + up,
        repeated("<a>&#</a>#1;", 300) + up,
        "<r b=\"&#x\" c=x1;\">" + down + "\"" + up + "</r>",
        // A declaration's version is quoted past its '>'.
        repeated("<a><?xml version=\"></a>\"?>", 300) + up,
        // A comment's end is sought after its start, and "<!-->" does not end it.
        repeated("<a><!--></a>-->", 300) + up,
        // What begins with no letter is kept up to the first '>', quotes or not.
        "<r><1 \">" + down + up + "\"></r>",
        "</<!-- >" + down + up + "-->",
    };
    for (const std::string& text : cases) EXPECT_FALSE(xml->SetDoc(text.c_str())) << text.substr(0, 60);
    EXPECT_FALSE(xml->SetDoc((utf8 + repeated("<a>\xE4</", 300'000) + repeated("</a>", 300'000)).c_str()));
}

TEST_F(XmlTest, SavesWithAByteOrderMarkAndNeverOverAGoodFileWithNothing) {
    const test::TempDir dir;
    const std::string path = dir.File("state.xml");
    ASSERT_TRUE(xml->SetDoc("<r name='斗地主'><![CDATA[a\r\nb\rc]]></r>") && xml->Save(path.c_str()));
    EXPECT_TRUE(dir.Read("state.xml").starts_with("\xEF\xBB\xBF<r"));
    // The pair \r\n and the lone \r are both stored as \n, so the text comes back as three lines.
    EXPECT_EQ(dir.Read("state.xml").find('\r'), std::string::npos);
    EXPECT_FALSE(xml->Save(dir.File("no/such.xml").c_str()));

    EXPECT_FALSE(xml->Load(dir.Write("bad.xml", "<r>").c_str()));
    // The failed load left no document. Saving is refused before the target is touched, so the
    // good file can be loaded again below.
    EXPECT_FALSE(xml->Save(path.c_str()));
    ASSERT_TRUE(xml->Load(path.c_str()) && xml->FindElem("r"));
    EXPECT_EQ(xml->Attrib("name"), "斗地主");
    EXPECT_EQ(Text(&ITinyXMLParser::GetData), "a\nb\nc");
}

}  // namespace
}  // namespace LxGame
