#pragma once
// The body and alignment rules of the identity page without widgets: the height's decimal
// comma, the size a new character's height suggests, and a class's alignment requirement
// ("<TEN>" of its prerequisites) decoded and tested against the two alignment words.
//
//   const TExigenciaTendencia t = Corpo::Exigencia(preRequisitos);
//   if (t.existe && !Corpo::Atende(t, "Neutro", "Bom")) erro(Corpo::MensagemTendencia(nome, t));

#include <QList>
#include <QString>
#include <QUrl>
#include <QStringList>
#include <QVector>
#include <optional>

struct TExigenciaTendencia {
    bool existe = false; // the prerequisites hold "<TEN>"
    bool ou = false;     // either axis may satisfy it
    int lei = 0, moral = 0; // codes 0..5; other codes are always satisfied
};

// The race's heights (cm) and weights (kg) as its row gives them (ALTURA, ALTURAF, PESO,
// PESOF); 0 where the row has none.
struct TMedidasRaca {
    double alturaMin = 0, alturaMax = 0, pesoMin = 0, pesoMax = 0;
};

namespace Corpo {

inline constexpr const char *NotaTendencia = "Tendência incompatível com a Classe. ";

// The first "." becomes ",".
QString VirgulaDecimal(const QString &texto);
// The size word for a height in metres ("1,75" or "1.75"); 1.3 m when it is not a number.
QString TamanhoPelaAltura(const QString &texto);

// A height or weight typed with a comma or a point; nullopt when it is no number.
std::optional<double> Medida(const QString &texto);
// Why a typed height (m) or weight (kg) is refused: no number, not above 0, or outside the
// race's sensible range, from half its least to one and a half times its most (a race
// without figures bounds nothing); empty when it is fine. Size never follows from it.
QString MotivoAltura(const QString &texto, const TMedidasRaca &m, const QString &raca);
QString MotivoPeso(const QString &texto, const TMedidasRaca &m, const QString &raca);

TExigenciaTendencia Exigencia(const QString &preRequisitos);
bool Atende(const TExigenciaTendencia &t, const QString &lei, const QString &moral);
// "Tendência incompatível!\rExigida da classe " + the name + both codes' texts.
QString MensagemTendencia(const QString &classe, const TExigenciaTendencia &t);

// The first class (rows of id, name) whose requirement the words fail; -1 when none.
// `preRequisitos` reads a class's PRE_REQUISITOS by id.
struct TFalhaTendencia {
    int linha = -1;
    QString classe;
    TExigenciaTendencia exigencia;
};
template <typename Leitor>
TFalhaTendencia PrimeiraFalha(const QVector<QStringList> &classes, const QString &lei, const QString &moral,
                              Leitor preRequisitos)
{
    TFalhaTendencia f;
    for (int i = 0; i < classes.size(); ++i) {
        const TExigenciaTendencia t = Exigencia(preRequisitos(classes[i].value(0)));
        if (t.existe && !Atende(t, lei, moral)) {
            f.linha = i;
            f.exigencia = t;
            return f;
        }
    }
    return f;
}
// The note with the alignment sentence once, or without it.
QString Nota(const QString &nota, bool incompativel);

// A picture preview: the page, the one address the view may fetch (http or https with a
// host), and the view's height (300 with an address, 30 for the title alone).
struct TPrevia {
    QString html;
    QList<QUrl> imagens;
    int altura = 30;
};
TPrevia Previa(const QString &endereco, bool token);

}
