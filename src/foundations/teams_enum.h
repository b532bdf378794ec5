// The built-in clubs and nations. One underscore stands for a blank and two for a hyphen.
#pragma once

// clang-format off
#define VANTOR_TEAMS(X) \
    X(Aston) X(Bournemouth) X(Brentford) X(Bridgest) X(Brighton) X(Burnley) X(Devilster) X(Fulham) \
    X(Holloway) X(Leeds) X(Leicester) X(Liverpool) X(Newcastle) X(Norwich) X(Nottingham) \
    X(Selhurst) X(Sheffield) X(Skyster) X(Southampton) X(Stratford) X(Tottenham) X(Walton) \
    X(Watford) X(Wolverhampton) \
    X(Ajaccio) X(Amiens) X(Angers) X(Auxerre) X(Bordeaux) X(Brest) X(Clermont) X(Dijon) X(Lens) \
    X(Lille) X(Lorient) X(Lyon) X(Marseille) X(Metz) X(Monaco) X(Montpellier) X(Nantes) X(Nice) \
    X(Nimes) X(Paris) X(Reims) X(Rennes) X(Saint__Etienne) X(Strasbourg) X(Toulouse) X(Troyes) \
    X(Augsburg) X(Bochum) X(Bremen) X(Dame_Berlin) X(Dortmund) X(Dusseldorf) X(Eisen_Berlin) \
    X(Frankfurt) X(Freiburg) X(Gelsenkirchen) X(Koln) X(Leipzig) X(Leverkusen) X(Mainz) \
    X(Monchengladbach) X(Munchen) X(Paderborn) X(Sinsheim) X(Stuttgart) X(Wolfsburg) \
    X(Argentina) X(Australia) X(Austria) X(Belgium) X(Bolivia) X(Brazil) X(Bulgaria) X(Cameroon) \
    X(Canada) X(Chile) X(China) X(Colombia) X(Costa_Rica) X(Croatia) X(Cyprus) X(Czech_Republic) \
    X(Denmark) X(Ecuador) X(Egypt) X(England) X(Estonia) X(Finland) X(France) X(Germany) X(Ghana) \
    X(Greece) X(Hungary) X(Iceland) X(Iran) X(Italy) X(Japan) X(Korea_Republic) X(Latvia) \
    X(Lithuania) X(Luxembourg) X(Malta) X(Mexico) X(Morocco) X(Netherlands) X(New_Zealand) \
    X(Nigeria) X(Northern_Ireland) X(Norway) X(Panama) X(Paraguay) X(Peru) X(Poland) X(Portugal) \
    X(Qatar) X(Republic_of_Ireland) X(Romania) X(Russia) X(Saudi_Arabia) X(Scotland) X(Senegal) \
    X(Serbia) X(Slovakia) X(Slovenia) X(South_Africa) X(Spain) X(Sweden) X(Switzerland) X(Tunisia) \
    X(Turkey) X(Ukraine) X(United_States) X(Uruguay) X(Venezuela) X(Wales) \
    X(Bergamo) X(Blucerchiati) X(Bologna) X(Brescia) X(Cagliari) X(Cremona) X(Empoli) X(Ferrara) \
    X(Firenze) X(Genova) X(Gioventu) X(Inter) X(Lazio) X(Lecce) X(Milano) X(Monza) X(Napoli) \
    X(Parma) X(Roma) X(Salierno) X(Sassuolo) X(Spezia) X(Torino) X(Udine) X(Verona) \
    X(Amsterdam) X(Almeria) X(Barcelona) X(Bilbao) X(Cadiz) X(Chamartin) X(Cornella) X(Donostia) \
    X(Eibar) X(Elche) X(Gasteiz) X(Getafe) X(Girona) X(Granada) X(Heliopolis) X(Leganes) \
    X(Levante) X(Mallorca) X(Manzanares) X(Pamplona) X(Sevilla) X(Valencia) X(Valladolid) \
    X(Vallecas) X(Vigo) X(Villarreal)
// clang-format on

namespace game {

// The list macro applies the macro it is handed to each name, so the enumerators have one source,
// the list above. This one puts a comma after the name: `X(Aston) X(Bournemouth)` becomes `Aston,
// Bournemouth,`. The comma left after the last name is legal in an enum. The helper is needed for
// the next line alone and is undefined right after it.
#define VANTOR_ENUMERATOR(name) name,
// No enumerator has a value of its own, so they count from 0 in list order: Aston is 0,
// Bournemouth 1, and Ajaccio, after the 24 names before it, 24. Adding, removing or moving a name
// shifts the number of those behind it, which matters wherever the number is kept instead of the
// name. A name added at the very end leaves the existing numbers alone. A name may stand in the
// list once, since a repeated enumerator does not compile.
enum class TeamsEnum { VANTOR_TEAMS(VANTOR_ENUMERATOR) };
#undef VANTOR_ENUMERATOR

}  // namespace game
