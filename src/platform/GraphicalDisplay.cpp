#include "platform/GraphicalDisplay.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/ToolkitArguments.h"

namespace GraphicalDisplay {

namespace {

std::string Variable(const char* name)
{
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// What the toolkit will try, and where: its platforms in its order, less the empty entries of
// the list, and the X display, named by its option before the variable.
struct ToolkitChoice
{
  std::vector<std::string> candidates;
  // Where the list came from, for the line when it names none.
  std::string listSource;
  std::string xDisplay;
  std::string xDisplaySource;
  std::string waylandDisplay;
  bool ownPluginFolder = false;
};

ToolkitChoice Choice(const Settings& settings)
{
  // With none asked, the toolkit tries Wayland first when a compositor is named, then X11.
  const std::string byDefault = settings.waylandDisplay.empty() ? "xcb" : "wayland;xcb";
  const std::string before = settings.platformVariable.empty() ? byDefault : settings.platformVariable;
  const ToolkitArguments arguments = ReadToolkitArguments(settings.arguments, before);
  ToolkitChoice choice;
  choice.listSource =
      arguments.platforms ? "l'option -platform" : "la variable d'environnement QT_QPA_PLATFORM";
  const std::string asked = arguments.platforms.value_or(before);
  std::string_view rest = asked;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(';'), rest.size());
    if (end > 0) choice.candidates.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  // An empty name is no name: the X11 library reads DISPLAY then.
  const bool byOption = arguments.xDisplay && !arguments.xDisplay->empty();
  choice.xDisplay = byOption ? *arguments.xDisplay : settings.display;
  choice.xDisplaySource = byOption ? "-display" : "DISPLAY";
  choice.waylandDisplay = settings.waylandDisplay;
  choice.ownPluginFolder = arguments.ownPluginFolder;
  return choice;
}

bool IsWayland(std::string_view name)
{
  return name.starts_with("wayland");
}

std::string Label(std::string_view name)
{
  if (name == "xcb") return "X11";
  if (IsWayland(name)) return "Wayland";
  return "plate-forme « " + std::string(name) + " »";
}

std::string Line(const std::string& label, const std::string& what)
{
  return "Cubenor : impossible d'ouvrir un affichage graphique (" + label + ") : " + what + ".\n";
}

std::string Lowercase(std::string_view text)
{
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

// "vnc:size=800x600": options follow the name after a colon. The toolkit looks the name up
// whatever its case.
std::string PluginName(std::string_view candidate)
{
  return Lowercase(candidate.substr(0, candidate.find(':')));
}

bool HasPlugin(const std::vector<std::string>& plugins, std::string_view name)
{
  if (plugins.empty()) return true;
  const std::string wanted = Lowercase(name);
  return std::any_of(plugins.begin(), plugins.end(),
                     [&](const std::string& plugin) { return Lowercase(plugin) == wanted; });
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator)
{
  std::string joined;
  for (const std::string& part : parts)
    joined += (joined.empty() ? "" : std::string(separator)) + part;
  return joined;
}

std::string MissingPlugin(std::string_view name, const std::vector<std::string>& plugins)
{
  if (IsWayland(name))
    return "Qt n'a pas de module d'extension pour Wayland sur ce système (paquet qt6-wayland)";
  return "Qt n'a pas de module d'extension de ce nom (modules présents : " + Joined(plugins, ", ") + ")";
}

// The server's words on a line of their own, as it gave them, less the line breaks around.
std::string ServerWords(std::string_view reason)
{
  const std::size_t first = reason.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "";
  const std::size_t last = reason.find_last_not_of(" \t\r\n");
  return std::string(reason.substr(first, last - first + 1)) + "\n";
}

// What the toolkit meets when it tries one platform: one line for each thing in the way (none
// when it can start), and whether it waits there for ever instead of trying the next.
struct Attempt
{
  std::string obstacles;
  bool blocks = false;
};

Attempt XAttempt(const ToolkitChoice& choice, const DisplayServers& servers)
{
  const std::string label = Label("xcb");
  if (choice.xDisplay.empty())
    return {Line(label, "aucun écran X n'est indiqué ; indiquez-le dans la variable d'environnement DISPLAY "
                        "(par exemple DISPLAY=:0) ou par l'option -display")};
  const DisplayServers::XReply reply = servers.AskXServer(choice.xDisplay);
  const std::string screen = "« " + choice.xDisplay + " » (" + choice.xDisplaySource + ")";
  switch (reply.answer) {
  case DisplayServers::XAnswer::Accepts:
    return {};
  case DisplayServers::XAnswer::NotFound:
    return {Line(label, "aucun serveur X joignable n'offre l'écran " + screen +
                            " : il n'est pas démarré, ou ce nom est faux")};
  case DisplayServers::XAnswer::Refuses:
    return {Line(label, "le serveur X de l'écran " + screen +
                            " refuse ce programme ; vérifiez l'autorisation d'accès (XAUTHORITY)") +
            ServerWords(reply.reason)};
  case DisplayServers::XAnswer::Silent:
    // The toolkit would wait there for ever, and never try the platforms after it.
    return {Line(label, "le serveur X de l'écran " + screen + " ne répond pas"), true};
  }
  return {};
}

std::string WaylandObstacle(const std::string& name, const DisplayServers& servers)
{
  const std::string label = Label("wayland");
  if (name.empty())
    return Line(label, "aucun compositeur Wayland n'est indiqué ; indiquez-le dans la variable "
                       "d'environnement WAYLAND_DISPLAY (par exemple WAYLAND_DISPLAY=wayland-0)");
  if (!servers.WaylandServerAccepts(name))
    return Line(label, "aucun compositeur Wayland n'écoute sur « " + name + " » (WAYLAND_DISPLAY)");
  return "";
}

Attempt Try(std::string_view candidate, const ToolkitChoice& choice, const DisplayServers& servers,
            const std::vector<std::string>& plugins)
{
  const std::string name = PluginName(candidate);
  const bool loads = !name.empty() && HasPlugin(plugins, name);
  Attempt attempt;
  if (name == "xcb") attempt = XAttempt(choice, servers);
  if (IsWayland(name)) attempt.obstacles = WaylandObstacle(choice.waylandDisplay, servers);
  if (loads) return attempt;
  // Without its plug-in the toolkit never reaches the server: it goes on to the next platform.
  return {Line(Label(name), MissingPlugin(name, plugins)) + attempt.obstacles, false};
}

} // namespace

Settings FromProcess(int argc, const char* const* argv)
{
  Settings settings;
  settings.display = Variable("DISPLAY");
  settings.waylandDisplay = Variable("WAYLAND_DISPLAY");
  settings.platformVariable = Variable("QT_QPA_PLATFORM");
  for (int i = 1; i < argc; ++i)
    settings.arguments.emplace_back(argv[i]);
  return settings;
}

Verdict Check(const Settings& settings, const DisplayServers& servers)
{
  const ToolkitChoice choice = Choice(settings);
  if (choice.candidates.empty())
    return {false, Line("aucune plate-forme", choice.listSource + " n'en nomme aucune")};
  // Plug-ins in a folder named on the command line are not looked for: every name may be there.
  const std::vector<std::string> plugins =
      choice.ownPluginFolder ? std::vector<std::string>() : servers.PlatformPlugins();
  // The toolkit takes the first platform it can open, and goes on past one it cannot, but not
  // past one whose server never answers.
  Verdict verdict;
  for (const std::string& candidate : choice.candidates) {
    const Attempt attempt = Try(candidate, choice, servers, plugins);
    if (attempt.obstacles.empty()) return {true, ""};
    verdict.explanation += attempt.obstacles;
    if (attempt.blocks) break;
  }
  return verdict;
}

std::string OpenedDisplay(const Settings& settings, std::string_view platform)
{
  const std::string name = PluginName(platform);
  if (name == "xcb") return Choice(settings).xDisplay;
  if (IsWayland(name)) return settings.waylandDisplay.empty() ? "wayland-0" : settings.waylandDisplay;
  return "";
}

std::string ToolkitFailureLine(const Settings& settings)
{
  std::vector<std::string> labels;
  for (const std::string& candidate : Choice(settings).candidates)
    labels.push_back(Label(PluginName(candidate)));
  return Line(Joined(labels, " ou "), "Qt n'a pas pu l'ouvrir, pour la raison qui suit");
}

std::string NoOpenGLLine(std::string_view platform)
{
  const std::string missing = "n'offre pas OpenGL, sans lequel Cubenor ne peut pas afficher ses fenêtres";
  if (platform == "xcb" || IsWayland(platform)) return Line(Label(platform), "cet écran " + missing);
  return Line(Label(platform), "cette plate-forme " + missing +
                                   " ; lancez-le sur un écran X11 (DISPLAY) ou Wayland (WAYLAND_DISPLAY)");
}

} // namespace GraphicalDisplay
