#include "platform/GraphicalDisplay.h"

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

bool CandidateCanStart(std::string_view candidate, const Settings& settings, const DisplayServers& servers)
{
  // "vnc:size=800x600": options follow the name after a colon.
  const std::string_view name = candidate.substr(0, candidate.find(':'));
  if (name == "xcb") return !settings.display.empty() && servers.XServerAccepts(settings.display);
  if (name.starts_with("wayland"))
    return !settings.waylandDisplay.empty() && servers.WaylandServerAccepts(settings.waylandDisplay);
  return !name.empty();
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

bool CanStart(const Settings& settings, const DisplayServers& servers)
{
  std::string asked = PlatformArgument(settings.arguments).value_or(settings.platformVariable);
  if (asked.empty()) asked = "xcb;wayland";
  // A list of platforms to try in turn, separated by semicolons.
  std::string_view rest = asked;
  while (true) {
    const std::size_t end = rest.find(';');
    if (CandidateCanStart(rest.substr(0, end), settings, servers)) return true;
    if (end == std::string_view::npos) return false;
    rest.remove_prefix(end + 1);
  }
}

std::string_view MissingMessage()
{
  return "Cubenor : impossible d'ouvrir un affichage graphique. Indiquez l'écran à utiliser dans "
         "la variable d'environnement DISPLAY (par exemple DISPLAY=:0) et vérifiez qu'il accepte "
         "ce programme.";
}

} // namespace GraphicalDisplay
