#pragma once
// The name generator of the bestiary's pane: its race groups and nationalities (the
// tracker's name panel offers the same lists), the draw from the rules database's name
// table with bound filters, and the meaning of a name word by word.

#include <QString>
#include <QStringList>

namespace Bestiario {

// "Anão", "Elfo", "Gnomo", "Halfling", "Humano", "Orc": "Humano" is position 4.
const QStringList &RacasDosNomes();
// The 66 nationalities of human names, as the list shows them (one entry is empty).
const QStringList &NacionalidadesDosNomes();

struct TFiltroNome {
    int raca = -1;          // position in RacasDosNomes(), -1: none
    int nacionalidade = -1; // position in NacionalidadesDosNomes(), -1: none; only for "Humano"
    bool feminino = false;
    bool sobrenome = true;
    QString significado;    // a word the meaning holds, as typed
};

// A condition on dados.nomes with its values bound in order.
struct TConsultaNome {
    QString condicao;
    QStringList valores;
};
// The given name: kind, race, nationality (humans only), sex and meaning.
TConsultaNome ConsultaPrenome(const TFiltroNome &f);
// The surname: kind, race and nationality only.
TConsultaNome ConsultaSobrenome(const TFiltroNome &f);

// Draws a name (and a surname when asked) with Uteis::RollDie; "" when no row matches.
QString SorteiaNome(const TFiltroNome &f);
// The meanings of the name's words joined by " - "; words without a row add nothing.
QString SignificadoNome(const QString &nome);

}
