#include "platform/GraphicalDisplay.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace GraphicalDisplay {

namespace {

std::string Variable(const char* name)
{
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The platform named on the command line, as the toolkit reads it: "-platform name" or
// "--platform name", the last one winning; a trailing "-platform" names none.
std::optional<std::string> PlatformArgument(const std::vector<std::string>& arguments)
{
  std::optional<std::string> name;
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == "-platform" || arguments[i] == "--platform") name = arguments[++i];
  }
  return name;
}

// The platforms the toolkit tries, in its order. A list is separated by semicolons; with
// none asked, the toolkit tries Wayland first when a compositor is named, then X11.
std::vector<std::string> Candidates(const Settings& settings)
{
  const std::string asked = PlatformArgument(settings.arguments).value_or(settings.platformVariable);
  if (asked.empty()) {
    if (settings.waylandDisplay.empty()) return {"xcb"};
    return {"wayland", "xcb"};
  }
  std::vector<std::string> candidates;
  std::string_view rest = asked;
  while (true) {
    const std::size_t end = rest.find(';');
    candidates.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) return candidates;
    rest.remove_prefix(end + 1);
  }
}

// "vnc:size=800x600": options follow the name after a colon.
std::string_view PluginName(std::string_view candidate)
{
  return candidate.substr(0, candidate.find(':'));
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

// The toolkit matches plug-in names whatever their case.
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

std::string XObstacle(const std::string& display, const DisplayServers& servers)
{
  const std::string label = Label("xcb");
  if (display.empty())
    return Line(label, "aucun écran X n'est indiqué ; indiquez-le dans la variable d'environnement DISPLAY "
                       "(par exemple DISPLAY=:0)");
  const DisplayServers::XReply reply = servers.AskXServer(display);
  const std::string screen = "« " + display + " » (DISPLAY)";
  switch (reply.answer) {
  case DisplayServers::XAnswer::Accepts:
    return "";
  case DisplayServers::XAnswer::NotFound:
    return Line(label, "aucun serveur X joignable n'offre l'écran " + screen +
                           " : il n'est pas démarré, ou ce nom est faux");
  case DisplayServers::XAnswer::Refuses:
    return Line(label, "le serveur X de l'écran " + screen +
                           " refuse ce programme ; vérifiez l'autorisation d'accès (XAUTHORITY)") +
           ServerWords(reply.reason);
  case DisplayServers::XAnswer::Silent:
    return Line(label, "le serveur X de l'écran " + screen + " ne répond pas");
  }
  return "";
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

// One line for each thing in the way of the candidate; none when it can start.
std::string Obstacles(std::string_view candidate, const Settings& settings, const DisplayServers& servers,
                      const std::vector<std::string>& plugins)
{
  const std::string_view name = PluginName(candidate);
  std::string lines;
  if (name.empty() || !HasPlugin(plugins, name)) lines += Line(Label(name), MissingPlugin(name, plugins));
  if (name == "xcb") lines += XObstacle(settings.display, servers);
  if (IsWayland(name)) lines += WaylandObstacle(settings.waylandDisplay, servers);
  return lines;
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
  // Plug-ins in a folder named on the command line are not looked for: every name may be there.
  const bool ownPluginFolder =
      std::any_of(settings.arguments.begin(), settings.arguments.end(), [](const std::string& a) {
        return a == "-platformpluginpath" || a == "--platformpluginpath";
      });
  const std::vector<std::string> plugins =
      ownPluginFolder ? std::vector<std::string>() : servers.PlatformPlugins();
  Verdict verdict;
  for (const std::string& candidate : Candidates(settings)) {
    const std::string lines = Obstacles(candidate, settings, servers, plugins);
    if (lines.empty()) return {true, ""};
    verdict.explanation += lines;
  }
  return verdict;
}

std::string ToolkitFailureLine(const Settings& settings)
{
  std::vector<std::string> labels;
  for (const std::string& candidate : Candidates(settings))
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
