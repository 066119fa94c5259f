/*
 * Checks GraphicalDisplay::Check, which decides before the toolkit starts whether a graphical
 * display can open. It works from Settings holding DISPLAY, WAYLAND_DISPLAY, the platform variable
 * and the command-line arguments. Check reads the platform list and display options as the toolkit
 * would, then asks DisplayServers about X servers, Wayland compositors and platform plug-ins. It
 * returns a Verdict whose explanation is empty when the display can start, and otherwise holds
 * lines naming what failed for each platform. ScriptedServers answers from its fields and records
 * every X display asked about.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/GraphicalDisplay.h"

namespace {

// X servers that answer as scripted (and are missing under any other name), compositors that
// accept the names they were given, and the toolkit's plug-ins. The X displays asked about are
// noted in order.
class ScriptedServers final : public DisplayServers
{
public:
  // By default only ":0" accepts. Tests add ":5", which refuses with the server's own words, and
  // ":6", which is silent. Any other name, such as ":199", gets NotFound.
  std::map<std::string, XReply> x = {{":0", {XAnswer::Accepts, ""}}};
  std::set<std::string> wayland = {"wayland-0"};
  // The default list has both wayland and wayland-egl, but no eglfs.
  std::vector<std::string> plugins = {"xcb", "wayland", "wayland-egl", "offscreen", "minimal", "vnc"};
  // This is mutable because AskXServer is const yet records each call.
  mutable std::vector<std::string> asked;

  XReply AskXServer(const std::string& display) const override
  {
    asked.push_back(display);
    const auto reply = x.find(display);
    return reply != x.end() ? reply->second : XReply{XAnswer::NotFound, ""};
  }
  bool WaylandServerAccepts(const std::string& name) const override { return wayland.contains(name); }
  std::vector<std::string> PlatformPlugins() const override { return plugins; }
};

std::vector<std::string> Lines(const std::string& text)
{
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splits only on '\n'. Text after the last newline is dropped and flagged below, so each line
  // must end in a newline; for example, "a\nb\n" gives {"a","b"}, ending with start 4 equal to the
  // size.
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  EXPECT_EQ(start, text.size()) << "the last line ends with a newline";
  return lines;
}

} // namespace

TEST(GraphicalDisplay, CanStartWhereThePlatformAskedForFindsWhatItNeeds)
{
  struct Case
  {
    const char* what;
    GraphicalDisplay::Settings settings;
    bool canStart;
  };
  // With nothing set, no display is found. "offscreen" needs no server, so DISPLAY does not matter
  // for it. Options after ':' and the case of a name are ignored when matching plug-ins. "eglfs"
  // has no plug-in here, unless -platformpluginpath names another folder, in which case it is
  // accepted. A "-platform" argument replaces the variable, the last one wins, and a "-platform"
  // with no name after it leaves the variable in force. A bare word such as "offscreen" is a
  // document, not a platform.
  const Case cases[] = {
      {"nothing set", {}, false},
      {"an X display", {":0", "", "", {}}, true},
      {"an X display with no server", {":199", "", "", {}}, false},
      {"an X server that refuses the program", {":5", "", "", {}}, false},
      {"an X server that never answers", {":6", "", "", {}}, false},
      {"a Wayland display", {"", "wayland-0", "", {}}, true},
      {"a Wayland display with no compositor", {"", "wayland-9", "", {}}, false},
      {"X missing, Wayland answers", {":199", "wayland-0", "", {}}, true},
      {"a document but no display", {"", "", "", {"plan.cbn"}}, false},
      {"offscreen", {"", "", "offscreen", {}}, true},
      {"offscreen, whatever the X display", {":199", "", "offscreen", {}}, true},
      {"a platform with options", {"", "", "vnc:size=800x600", {}}, true},
      {"a platform name in capitals", {"", "", "Minimal", {}}, true},
      {"a platform with no plug-in", {":0", "", "eglfs", {}}, false},
      {"an empty name in a list", {":0", "", ";", {}}, false},
      {"X11 asked for, no X display", {"", "wayland-0", "xcb", {}}, false},
      {"X11 asked for, its server missing", {":199", "wayland-0", "xcb", {}}, false},
      {"Wayland asked for, no Wayland display", {":0", "", "wayland", {}}, false},
      {"a list, the second can start", {":0", "", "wayland;xcb", {}}, true},
      {"a list, none can start", {"", "", "wayland;xcb", {}}, false},
      {"an argument", {"", "", "", {"-platform", "minimal"}}, true},
      {"an argument with two dashes", {"", "", "", {"--platform", "offscreen", "plan.cbn"}}, true},
      {"the argument overrides the variable", {"", "", "offscreen", {"-platform", "xcb"}}, false},
      {"the last argument wins", {"", "", "", {"-platform", "xcb", "-platform", "offscreen"}}, true},
      {"an argument with no name after it", {"", "", "offscreen", {"-platform"}}, true},
      {"a platform name as a document", {"", "", "", {"offscreen"}}, false},
      {"a plug-in folder of the user's own",
       {"", "", "eglfs", {"-platformpluginpath", "/opt/plugins"}},
       true},
  };
  ScriptedServers servers;
  // ":5" refuses with the server's message, and ":6" never answers.
  servers.x[":5"] = {DisplayServers::XAnswer::Refuses, "No protocol specified\n"};
  servers.x[":6"] = {DisplayServers::XAnswer::Silent, ""};
  for (const Case& c : cases) {
    const GraphicalDisplay::Verdict verdict = GraphicalDisplay::Check(c.settings, servers);
    EXPECT_EQ(verdict.canStart, c.canStart) << c.what;
    // An explanation is given exactly when the display cannot start.
    EXPECT_EQ(verdict.explanation.empty(), c.canStart) << c.what;
  }
}

// The check asks about the X display the toolkit will open and the platforms it will try, read
// as the toolkit reads them: "-display" before DISPLAY, names whatever their case, a list in its
// order past a platform that cannot open, but never past a server that never answers (":6"),
// where the toolkit would wait for ever.
TEST(GraphicalDisplay, AsksAboutWhatTheToolkitWillOpen)
{
  struct Case
  {
    const char* what;
    GraphicalDisplay::Settings settings;
    std::vector<std::string> asked;
    bool canStart;
  };
  // "-display" counts only as its own argument followed by a name, so "-display=:0" asks nothing.
  // An empty or missing name falls back to DISPLAY. A value-taking option such as "-qwindowtitle"
  // takes the next argument as its title, so "-display" after it is ignored; "-title" does this
  // only when the platform is spelled "xcb" in lower case. A list goes on past a platform that
  // cannot open. It stops at ":6", so a platform after the silent server is never tried, and a
  // platform before it, such as "offscreen", means ":6" is never asked.
  const Case cases[] = {
      {"-display, DISPLAY unset", {"", "", "", {"-display", ":0"}}, {":0"}, true},
      {"--display before a silent DISPLAY", {":6", "", "", {"--display", ":0"}}, {":0"}, true},
      {"a silent -display before a working DISPLAY", {":0", "", "", {"-display", ":6"}}, {":6"}, false},
      {"the last -display wins", {"", "", "", {"-display", ":199", "-display", ":0"}}, {":0"}, true},
      {"after a document", {"", "", "", {"plan.cbn", "-display", ":0"}}, {":0"}, true},
      {"-display=name is no option of the toolkit", {"", "", "", {"-display=:0"}}, {}, false},
      {"-display with nothing after it", {":0", "", "", {"-display"}}, {":0"}, true},
      {"-display with an empty name", {":0", "", "", {"-display", ""}}, {":0"}, true},
      {"-display taken as a window title", {":0", "", "", {"-qwindowtitle", "-display", ":6"}}, {":0"}, true},
      {"-title is a title option on xcb", {":0", "", "xcb", {"-title", "-display", ":6"}}, {":0"}, true},
      {"but not on XCB in capitals", {":0", "", "XCB", {"-title", "-display", ":6"}}, {":6"}, false},
      {"XCB in capitals, a silent server", {":6", "", "XCB", {}}, {":6"}, false},
      {"-platform XCB, a silent server", {":6", "", "", {"-platform", "XCB"}}, {":6"}, false},
      {"-platform xcb:options", {":0", "", "offscreen", {"--platform", "xcb:foo=1"}}, {":0"}, true},
      {"xcb then offscreen, a silent server", {":6", "", "xcb;offscreen", {}}, {":6"}, false},
      {"xcb then offscreen, no server", {":199", "", "xcb;offscreen", {}}, {":199"}, true},
      {"xcb then offscreen, no display", {"", "", "xcb;offscreen", {}}, {}, true},
      {"a platform with no plug-in, then a silent xcb", {":6", "", "nowhere;xcb", {}}, {":6"}, false},
      {"a platform with no plug-in, then xcb", {":0", "", "nowhere;Xcb", {}}, {":0"}, true},
      {"Wayland with no compositor, then a silent xcb",
       {":6", "wayland-9", "wayland;xcb", {}},
       {":6"},
       false},
      {"the silent server never reached", {":6", "", "offscreen;xcb", {}}, {}, true},
      {"the argument before the variable", {":6", "", "xcb", {"-platform", "offscreen"}}, {}, true},
      {"empty entries skipped", {":0", "", ";;xcb;", {}}, {":0"}, true},
      {"an empty -platform names none", {":0", "", "", {"-platform", ""}}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh ScriptedServers for each case means asked holds only this case's questions.
    ScriptedServers servers;
    servers.x[":6"] = {DisplayServers::XAnswer::Silent, ""};
    const GraphicalDisplay::Verdict verdict = GraphicalDisplay::Check(c.settings, servers);
    // Comparing the whole sequence means any extra, missing or reordered question fails the case.
    EXPECT_EQ(servers.asked, c.asked);
    EXPECT_EQ(verdict.canStart, c.canStart) << verdict.explanation;
  }
}

TEST(GraphicalDisplay, WhenThePluginsCannotBeListedNoPlatformIsRefusedForThem)
{
  ScriptedServers servers;
  // With no plug-ins listed, eglfs and wayland are not refused for lacking one. A missing X server
  // still stops xcb.
  servers.plugins.clear();
  EXPECT_TRUE(GraphicalDisplay::Check({"", "", "eglfs", {}}, servers).canStart);
  EXPECT_TRUE(GraphicalDisplay::Check({"", "wayland-0", "wayland", {}}, servers).canStart);
  EXPECT_FALSE(GraphicalDisplay::Check({":199", "", "xcb", {}}, servers).canStart);
}

// One line for each thing in the way, in the order the toolkit tries the platforms, each
// naming what failed for that platform and what to set; a server's own words follow its line.
TEST(GraphicalDisplay, ExplainsWhatFailedForEachPlatformTried)
{
  struct Case
  {
    const char* what;
    GraphicalDisplay::Settings settings;
    bool waylandPlugin;
    // Holds one vector of fragments for each expected line, in the same order as the lines.
    std::vector<std::vector<std::string>> linesHold; // the fragments each line holds
  };
  // Each line names its platform as "(X11)", "(Wayland)" or "(plate-forme « name »)". An X
  // display's name is followed by where it came from, "(DISPLAY)" or "(-display)". Wayland asked
  // for without its plug-in gives two lines, one for the plug-in and one for WAYLAND_DISPLAY. A
  // silent server is the last line; lines for platforms before it are kept. For
  // "eglfs:size=10x10", the platform is named without its options, and the plug-ins present are
  // listed in their order.
  const Case cases[] = {
      {"nothing set", {}, true, {{"(X11)", "DISPLAY=:0"}}},
      {"no X server", {":199", "", "", {}}, true, {{"(X11)", "« :199 » (DISPLAY)", "pas démarré"}}},
      {"a refusing X server, its words after the line",
       {":5", "", "", {}},
       true,
       {{"(X11)", "« :5 »", "refuse ce programme", "XAUTHORITY"}, {"No protocol specified"}}},
      {"a silent X server", {":6", "", "", {}}, true, {{"(X11)", "« :6 »", "ne répond pas"}}},
      {"Wayland asked for, DISPLAY working",
       {":0", "", "wayland", {}},
       true,
       {{"(Wayland)", "WAYLAND_DISPLAY="}}},
      {"Wayland asked for, no compositor there",
       {":0", "wayland-9", "wayland", {}},
       true,
       {{"(Wayland)", "« wayland-9 »"}}},
      {"Wayland asked for, no plug-in and no compositor named",
       {":0", "", "wayland", {}},
       false,
       {{"(Wayland)", "module d'extension pour Wayland", "qt6-wayland"}, {"(Wayland)", "WAYLAND_DISPLAY="}}},
      {"by default, Wayland then X11",
       {":199", "wayland-9", "", {}},
       true,
       {{"(Wayland)", "« wayland-9 »"}, {"(X11)", "« :199 »"}}},
      {"a silent server named by -display, the lines before it kept, none after",
       {":0", "", "nowhere;xcb;offscreen", {"-display", ":6"}},
       true,
       {{"(plate-forme « nowhere »)"}, {"(X11)", "« :6 » (-display)", "ne répond pas"}}},
      {"an empty list", {":0", "", ";", {}}, true, {{"(aucune plate-forme)", "QT_QPA_PLATFORM"}}},
      {"an empty list on the command line",
       {":0", "", "xcb", {"-platform", ""}},
       true,
       {{"(aucune plate-forme)", "-platform"}}},
      {"a platform with no plug-in, the ones there listed",
       {":0", "", "eglfs:size=10x10", {}},
       false,
       {{"(plate-forme « eglfs »)", "modules présents : xcb, offscreen, minimal, vnc"}}},
  };
  ScriptedServers servers;
  servers.x[":5"] = {DisplayServers::XAnswer::Refuses, "No protocol specified\n"};
  servers.x[":6"] = {DisplayServers::XAnswer::Silent, ""};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset for each case, or the "wayland" entries would pile up across cases.
    servers.plugins = {"xcb", "offscreen", "minimal", "vnc"};
    if (c.waylandPlugin) servers.plugins.push_back("wayland");
    const std::string explanation = GraphicalDisplay::Check(c.settings, servers).explanation;
    const std::vector<std::string> lines = Lines(explanation);
    // ASSERT ends the case before lines would be indexed past their end.
    ASSERT_EQ(lines.size(), c.linesHold.size()) << explanation;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      for (const std::string& fragment : c.linesHold[i])
        EXPECT_NE(lines[i].find(fragment), std::string::npos) << lines[i] << " lacks " << fragment;
    }
    // Advice on the X display where X11 was not tried would send a user the wrong way.
    if (c.settings.platformVariable == "wayland") {
      // The leading space stops a match inside "WAYLAND_DISPLAY".
      EXPECT_EQ(explanation.find(" DISPLAY"), std::string::npos);
    }
  }
}

TEST(GraphicalDisplay, LinesAfterTheToolkitStartedNameItsPlatforms)
{
  // ToolkitFailureLine takes the same Settings as Check. With both displays set, it names both
  // platforms.
  const std::string failure = GraphicalDisplay::ToolkitFailureLine({":0", "wayland-0", "", {}});
  EXPECT_TRUE(failure.starts_with("Cubenor : impossible d'ouvrir un affichage graphique (Wayland ou X11) : "))
      << failure;
  // NoOpenGLLine takes the platform the toolkit opened and labels it as Check's lines do.
  const std::string noOpenGL = GraphicalDisplay::NoOpenGLLine("minimal");
  EXPECT_NE(noOpenGL.find("(plate-forme « minimal ») : "), std::string::npos) << noOpenGL;
  EXPECT_NE(noOpenGL.find("OpenGL"), std::string::npos) << noOpenGL;
  // Sent back to the display it is on, a user would find the same failure.
  const std::string noOpenGLOnX = GraphicalDisplay::NoOpenGLLine("xcb");
  EXPECT_NE(noOpenGLOnX.find("(X11) : "), std::string::npos) << noOpenGLOnX;
  EXPECT_EQ(noOpenGLOnX.find("lancez-le"), std::string::npos) << noOpenGLOnX;
  // Each must be exactly one line ending in a newline, which Lines also checks.
  for (const std::string& line : {failure, noOpenGL, noOpenGLOnX})
    EXPECT_EQ(Lines(line).size(), 1U) << line;
}

TEST(GraphicalDisplay, ReadsTheCommandLineWithoutTheProgramName)
{
  const char* argv[] = {"cubenor", "-platform", "offscreen", nullptr};
  // argc counts the program name, and argv ends with a null pointer as in main. Only the arguments
  // after argv[0] are kept.
  const GraphicalDisplay::Settings settings = GraphicalDisplay::FromProcess(3, argv);
  EXPECT_EQ(settings.arguments, (std::vector<std::string>{"-platform", "offscreen"}));
}

TEST(GraphicalDisplay, NamesTheDisplayThePlatformOpenedAsItReadsIt)
{
  struct Case
  {
    GraphicalDisplay::Settings settings;
    const char* platform;
    const char* display;
  };
  // For xcb, a non-empty -display wins over DISPLAY. For wayland-egl with no WAYLAND_DISPLAY, the
  // display is "wayland-0". Offscreen opens no display, so its result is empty.
  const Case cases[] = {
      {{":0", "", "", {}}, "xcb", ":0"},
      {{":0", "", "", {"-display", "host:1.0", "plan.cbn"}}, "xcb", "host:1.0"},
      // An empty option is no name: the X11 library reads DISPLAY then.
      {{":0", "", "", {"-display", "", "plan.cbn"}}, "xcb", ":0"},
      {{":0", "wayland-1", "", {}}, "wayland", "wayland-1"},
      {{":0", "", "wayland", {}}, "wayland-egl", "wayland-0"},
      {{":0", "wayland-1", "", {}}, "offscreen", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GraphicalDisplay::OpenedDisplay(c.settings, c.platform), c.display) << c.platform;
}
