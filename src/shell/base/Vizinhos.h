#pragma once
// Forms of other parts that the campaign form opens; the program's start-up wires every
// opener (a form built alone without one names it in the error log). An opener
// creates its form and shows it the usual way; the campaign form has already cleared
// FormReady and recorded its geometry.

#include <QString>
#include <QtGlobal>
#include <functional>

struct TVizinhosCampanha {
    // The rules browser in ban mode for a kind word; `banir` is called with the picked
    // entry's id and name.
    std::function<void(const QString &tipo, std::function<void(const QString &id, const QString &nome)> banir)>
        EscolherBanido;
    // The rules browser's reading page: topic id, title, kind (12 help topic, 0 action).
    std::function<void(const QString &topico, const QString &titulo, int tipo)> MontaLeitura;
    std::function<void()> Monstros;
    std::function<void()> Locais;
    // The world map of one world (TFrmMapa).
    std::function<void(qint64 idMundo)> Mapa;
    std::function<void()> Guilda;
    std::function<void()> Quests;
    std::function<void()> CarDef;
    std::function<void(const QString &titulo)> Agenda;
    std::function<void()> Quiz;
    // The combat tracker, with the actions and spells forms it needs.
    std::function<void()> INI;
    // Closes the tabletop when it is open.
    std::function<void()> FecharVTT;
    // Stops the tracker's channel polling when the tracker exists.
    std::function<void()> PararTracker;
    // The rules browser in pick mode for the customisable ("*") items. On a pick it fills
    // Sessao().vItem (base item id; for a "*" item also name, price, CARGAS, classification,
    // consumption and floats, with the code-present flag clear) and calls `escolhido` with
    // true for a "*" item (to be customised), false otherwise.
    std::function<void(std::function<void(bool customizar)> escolhido)> EscolherItem;
    // The custom item form on Sessao().vItem; on confirmation it writes the name, price and
    // custom item code back there, sets the code-present flag and calls `confirmado`.
    std::function<void(std::function<void()> confirmado)> Customizar;
};

TVizinhosCampanha &VizinhosCampanha();

namespace Vizinhos {
// A hook the program's start-up always sets is missing (a form built alone, in a test):
// the error log names it; the user never meets it.
void SemLigacao(const QString &oQue);
}
