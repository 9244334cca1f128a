#pragma once
// Forms of other parts that the hub's lists and buttons open. Each part wires its own
// opener when its form exists; until then the hub says the form is not available.
// An opener creates its form into its program-wide variable and shows it the usual way
// (Shell::MostrarFormulario); the hub has already set FormReady false and recorded its
// geometry. The character engine form is opened through TFrmInter::Ganchos().AbrirPersonagem,
// which the hub's direct opening uses too.

#include <QDate>
#include <functional>

namespace Shell {

struct TAbridores {
    // The campaign form on its campaign page, for Sessao().vID_CMP.
    std::function<void()> Campanha;
    // The campaign form for a new campaign (vID_CMP "0"), starting on these dates.
    std::function<void(const QDate &inicio, const QDate &dataCamp)> NovaCampanha;
    // The invitation inbox.
    std::function<void()> Convites;
    // The rules reference browser.
    std::function<void()> Descricao;
    // The places form (worlds, cities, shops); the side-quest library on a start tab ("" its
    // list, "TabLinks" the external links); the polls form on its list.
    std::function<void()> Locais;
    std::function<void(const QString &aba)> Quests;
    std::function<void()> Quiz;
    // The shared calendar, with its title.
    std::function<void(const QString &titulo)> Agenda;
    // The rating form for Sessao().vAvaliado.
    std::function<void()> Avalia;
};

TAbridores &Abridores();

}
