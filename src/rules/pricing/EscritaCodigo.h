#pragma once
// Writing a custom item code, one writer per layout. Calculators, shops and loot fill a
// struct and call its writer; nobody concatenates tags by hand. Values are numbers the
// writer formats itself, so no "|", "<" or ">" ever enters an item's value.
//
//   Preco::TCodigoArma a;
//   a.tamanho = 4;
//   a.melhoria = 1;
//   Preco::Escreve(a);        // "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||"

#include <QList>
#include <QString>
#include <optional>

namespace Preco {

// Uses of a stored spell.
struct TUso {
    enum Tipo { PorDia, SemLimite, Cargas, Uma, SempreAtiva, Comando };
    Tipo tipo = Uma;
    int quantidade = 0; // per day or charges
    QString Texto() const;
    static TUso porDia(int n) { return {PorDia, n}; }
    static TUso semLimite() { return {SemLimite, 0}; }
    static TUso cargas(int n) { return {Cargas, n}; }
};

// A spell entry: id, uses, caster level, class id; an id of 0 is written empty (a spell
// the rules database does not have).
struct TEntradaMagia {
    int idMagia = 0;
    TUso uso;
    int nivel = 1;
    int idClasse = 0;
};

// The metamagic of one stored spell; written only when the first feat is set.
struct TGrupoMeta {
    int idMagia = 0;
    int talento1 = 0;
    int talento2 = 0;
};

// Enhancement of weapons, ammunition, armour and shields: -1 none, 0 masterwork, 1.. bonus.
struct TCodigoArma {
    int tamanho = 4;
    int reforco = 0; // strength rating of a composite bow
    int idMaterial = 0;
    QString itensMaterial; // the material's own benefit items, as the rules database has them
    int melhoria = -1;
    // A double weapon's second head with an enhancement of its own (-1 none, 0 masterwork,
    // 1.. bonus), written "<PT2>"; absent, both heads carry the first's.
    std::optional<int> melhoria2;
    QList<int> habilidades2; // that head's own abilities, written "<HB2>"
    QList<int> habilidades;
    QList<TEntradaMagia> magias;
    QString valorDiferenciado; // as typed
    QList<TGrupoMeta> metamagia;
};
struct TCodigoMunicao {
    int idMaterial = 0;
    int melhoria = -1;
    QList<int> habilidades;
    QList<TEntradaMagia> magias;
    QList<TGrupoMeta> metamagia;
};
struct TCodigoArmadura {
    int tamanho = 4;
    bool naoHumanoide = false;
    bool cravos = false;
    bool manopla = false;
    int idMaterial = 0;
    QString itensMaterial;
    int melhoria = -1;
    QList<int> habilidades;
    QList<TEntradaMagia> magias;
    QString valorDiferenciado;
    QList<TGrupoMeta> metamagia;
};
struct TCodigoEscudo {
    int tamanho = 4;
    bool cravos = false;
    int idMaterial = 0;
    int melhoria = -1;
    QList<int> habilidades;
    QList<TEntradaMagia> magias;
    QString valorDiferenciado;
    QList<TGrupoMeta> metamagia;
};
struct TCodigoGrimorio {
    int capa = 0;   // 0..5
    int pagina = 4; // 0..4
    QList<int> habilidades;
    QList<int> armadilhas; // dados.item ids
};
struct TCodigoMaravilhoso {
    bool continuo = true; // "<BF>"; command word or limited uses "<BC>"
    int idBonus = -1;     // dados.bonus id; -1 no type chosen
    // Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma.
    std::optional<int> atributos[6];
    std::optional<int> resistenciaMagia;
    std::optional<int> ca;
    std::optional<int> resistencia; // the three saves
    struct TPericia {
        int id = 0;
        int bonus = 0;
    };
    QList<TPericia> pericias;
    QList<TEntradaMagia> magias;
    QString valorDiferenciado;
    QList<TGrupoMeta> metamagia;
};
// Rods, potions, wands, scrolls and spellcasting hold one spell.
struct TCodigoUmaMagia {
    TEntradaMagia magia;
    int idMaterial = 0; // wands only
    QList<TGrupoMeta> metamagia;
};
struct TCodigoCajado {
    int melhoria = 0; // 0 masterwork ("<CA>0|"), 1.. "<AC>n|<DN>n|"
    QList<TEntradaMagia> magias;
    QList<TGrupoMeta> metamagia;
};

QString Escreve(const TCodigoArma &c);
QString Escreve(const TCodigoMunicao &c);
QString Escreve(const TCodigoArmadura &c);
QString Escreve(const TCodigoEscudo &c);
QString Escreve(const TCodigoGrimorio &c);
QString Escreve(const TCodigoMaravilhoso &c);
QString Escreve(const TCodigoCajado &c);
QString EscreveBastao(const TCodigoUmaMagia &c);
QString EscrevePocao(const TCodigoUmaMagia &c);
QString EscreveVarinha(const TCodigoUmaMagia &c);
QString EscrevePergaminho(const TCodigoUmaMagia &c);
QString EscreveConjuracao(const TCodigoUmaMagia &c);

// "Valor Diferenciado": a signed decimal with a comma or a point and nothing else
// ("-500", "12,5"); nothing for any other text.
std::optional<double> ValorDiferenciado(const QString &texto);
// The number as the code and the breakdown write it: shortest, decimal comma.
QString NumeroCurto(double valor);

}
