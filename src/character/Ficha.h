#pragma once
// Typed access to a character sheet: the value forms of its keys and one accessor per key
// family, each with the default a reader takes when the key is missing or unreadable.
// Every read and write goes through Uteis::MemIniOp, so names match without regard to
// case, blanks become "_", and keys this class does not know stay as they are.
//
//   TFicha f;                       // the open character's sheet store
//   int passo = f.Tamanho();        // 4 on an empty sheet
//   f.SetPontos("PFE", 3);

#include "IniStore.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The value forms of sheet keys.
namespace FormaFicha {
// Decimal integer text; padrao when empty or not a whole number.
int Inteiro(const QString &texto, int padrao);
// "+3", "+0", "-2".
QString ComSinal(int n);
// Number with a decimal comma ("1,75"; a point is read too); padrao when unreadable.
double Decimal(const QString &texto, double padrao);
// "##0.00" with a decimal comma.
QString TextoDecimal(double v);
// "True" / "False" (any case); padrao for anything else.
bool Flag(const QString &texto, bool padrao);
QString TextoFlag(bool v);
// Ids separated by ","; a trailing "," and blank items dropped.
QStringList ListaVirgula(const QString &texto);
QString TextoListaVirgula(const QStringList &itens);
// Items each followed by "|": "a|b||c|" gives a, b, "", c. Text after the last "|"
// counts as an item.
QStringList ListaBarra(const QString &texto);
QString TextoListaBarra(const QStringList &itens);
// Closed tags: "<ID>12</ID><TAL>Esquiva</TAL>".
QString Tag(const QString &texto, const QString &tag);
QString TextoTags(const QList<QPair<QString, QString>> &tags);
}

// One row of [Talentos]: slot n of the feat table.
struct TTalentoFicha {
    QString id, tal, tp, idTB, dv;
    bool operator==(const TTalentoFicha &) const = default;
};

// One class level of [Niveis] Nv<n>: class id, class level, class name, hit points.
struct TNivelFicha {
    QString idClasse;
    int nivelClasse = 0;
    QString classe;
    int pv = 0;
    bool operator==(const TNivelFicha &) const = default;
};

// One language slot of [Idioma]: chosen only when the stored value holds a "|".
struct TIdiomaFicha {
    QString id, nome, origem;
    bool escolhido = false;
    bool operator==(const TIdiomaFicha &) const = default;
};

class TFicha {
public:
    // The open character's sheet unless another store is given.
    TFicha();
    explicit TFicha(IniStore &store);

    IniStore &store() const { return m_s; }

    // Any key, as text, and the typed forms.
    QString Texto(const QString &secao, const QString &chave, const QString &padrao = QString()) const;
    void SetTexto(const QString &secao, const QString &chave, const QString &valor);
    int Inteiro(const QString &secao, const QString &chave, int padrao) const;
    void SetInteiro(const QString &secao, const QString &chave, int valor);
    bool Flag(const QString &secao, const QString &chave, bool padrao) const;
    void SetFlag(const QString &secao, const QString &chave, bool valor);

    // [Persona]
    int Tamanho() const;                  // size step, 4
    void SetTamanho(int passo);
    int Tendencia(int eixo) const;        // 1 law, 2 good: 0, 1, 2; default 1
    void SetTendencia(int eixo, int valor);
    int Pontos(const QString &pool) const; // PFE, PDA, MAC, DEP, LID: 0
    void SetPontos(const QString &pool, int valor);
    int Sexo() const;                     // 0
    int Idade() const;                    // 0
    double Altura() const;                // 0
    int Peso() const;                     // 0
    QStringList Dominios() const;
    bool CargaPO() const;                 // false

    // [Raça], [Forma], [Modelo]: 0 means none.
    qint64 IdRaca() const;
    qint64 IdMonstroRaca() const;
    qint64 IdForma() const;
    QString TipoForma() const;
    int NivelForma() const;               // 0
    bool FormaAtiva() const;              // false
    qint64 IdModelo(int n) const;         // n 1 or 2
    int NivelModelo(int n) const;         // 0

    // [Niveis]
    int Nivel() const;                    // 1
    void SetNivel(int nivel);
    int XP() const;                       // 0
    void SetXP(int xp);
    QStringList XPs() const;              // log entries, each "amount<kind>date"
    int Maximo() const;                   // 0
    int Ajuste() const;                   // the larger of Ajuste and Ajustado, 0
    int Simulado() const;                 // 1
    bool TemSimulado() const;             // false
    std::optional<TNivelFicha> NivelClasse(int n) const; // Nv<n>; none when missing
    void SetNivelClasse(int n, const TNivelFicha &v);
    // Atributos_Iniciais, Atributos_Permantes, Atributos_Perm_Niv, Atributos_Outros: six
    // integers, each 0 when missing.
    std::array<int, 6> Atributos(const QString &chave) const;
    void SetAtributos(const QString &chave, const std::array<int, 6> &v);
    int BonusInerente(int atributo) const; // For22 .. Car22 (0 Strength .. 5 Charisma): 0
    int Int22Nv() const;                  // 99 when none
    int Penalidade() const;               // 0

    // [Perícias]
    int NumPRC() const;                   // 0
    QStringList Pericia(int n) const;     // PRC<n> cells

    // [Talentos]: slot 00 holds the heading row.
    std::optional<TTalentoFicha> Talento(int n) const;
    void SetTalento(int n, const TTalentoFicha &t);

    // [Idioma]
    std::optional<TIdiomaFicha> Idioma(int n) const;

    // [Espaco]: the worn item's text, "" for a free slot.
    static const QStringList &Espacos();
    QString Espaco(const QString &slot) const;

    // [Ataques]
    int QtdAtaques() const;               // 0
    QStringList Ataque(int n) const;      // ATQ_<nn> cells

    // [Magias]: uses left of a spell-like ability; padrao when the sheet holds none.
    QString UsosRestantes(const QString &fonte, const QString &idMagia, const QString &padrao) const;
    QStringList MagiasConhecidas() const;

    // [Dia]
    std::array<int, 10> ConjuradasHoje(const QString &idClasse) const; // 0 each
    int UsosTalentoHoje(const QString &idTalento, int padrao) const;
    int PP(int padrao) const;

    // [Grupo]
    QString BonusMestre() const;
    QString Jogador() const;              // the text before the first blank
    int PV_TMP() const;                   // 0
    void SetPV_TMP(int v);
    int PV_DN() const;                    // 0
    void SetPV_DN(int v);

    // [Imprimir]: 0 Strength .. 5 Charisma.
    int AtributoImpresso(int atributo) const;   // For .. Car: 10
    int ModificadorImpresso(int atributo) const; // BFor .. BCar: 0

private:
    IniStore &m_s;
};
