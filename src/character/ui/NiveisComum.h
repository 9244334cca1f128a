#pragma once
// What the parts of the advancement page (FrmNiveis*.cpp) share: the handlers' tracing and
// assembling guard, the grids copied to and from the engine's tables, and the resize pause.

#include "ClassesNivel.h"
#include "IFormNiveis.h"
#include "PaginaPersonagem.h"

#include <QString>
#include <QTableWidget>
#include <QTableWidgetItem>

class QComboBox;

namespace NiveisUi {

// Resizes closer together than this lay the page out once.
inline constexpr int kJuntaRedimensiona = 250;

bool TemDigito(const QString &t);
bool Inteiro(const QString &t, int *v);

// Holds vMontando set for a handler's length and clears it however the handler ends.
class TMontando {
public:
    TMontando();
    ~TMontando();
};

// The tracing of every handler, entry and exit.
struct TTraco : TTracoPagina {
    explicit TTraco(const char *nome) : TTracoPagina("TFrmNiveis", nome) {}
};

// A grid from the engine's table (row 0 the heading) and back.
void Copia(QTableWidget *g, const Tabela &t, int colunas);
Tabela Le(const QTableWidget *g);

// The scores the prerequisites read, taken from the edits while they are all still zero.
void RefrescaAtributos(const IFormNiveis *niveis);

}
