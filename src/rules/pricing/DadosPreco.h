#pragma once
// What item pricing reads of the rules database. The program answers from the local
// rules database (DadosPrecoBanco.h); tests may answer from a fake. Names and ids are
// always bound, never spliced into a statement.

#include <QList>
#include <QString>
#include <QStringList>

namespace Preco {

struct TItemBase {
    int id = 0;
    QString item, classificacao, valor, material, categoria, qtdd, dano, base, peso, tamanho, magico, espaco;
};
struct TMaterial {
    int id = 0;
    QString nome, equipamento, preco, renomear, peso, beneficios;
};
struct THabilidade {
    int id = 0;
    QString habilidade, tipo, bonus, custo, renomear;
};
struct TMagia {
    int id = 0;
    QString magia, custoPO, compXP, durDesc, durNum;
    QString alcance, filtro, aeaDesc, formulacao; // what a potion is checked by
};
struct TTalento {
    int id = 0;
    QString talento, beneficios;
};
struct TClasseMagia {
    int idClasse = 0;
    QString abrev;
    int nivel = 0;
};
struct TPericia {
    int id = 0;
    QString pericia, renomear;
};
// The campaign's allowed sources and bans as comma lists of ids; anything else in them
// is dropped (Uteis::ListaInteiros), so a list selects by whole numbers only.
struct TFiltroCampanha {
    QString fontes;
    QString banHab, banItm, banMag;
    static TFiltroCampanha DaCampanha(); // Campanha().vFontes, vBanHAB, vBanITM, vBanMAG
};

class IDadosPreco {
public:
    virtual ~IDadosPreco() = default;
    // A missing row answers a struct with id 0 and empty texts.
    virtual TItemBase Item(int id) = 0;
    // An item by its exact name (a spellbook's trap row).
    virtual TItemBase ItemPorNome(const QString &nome) = 0;
    virtual TMaterial Material(const QString &nome) = 0;
    virtual TMaterial MaterialPorId(int id) = 0;
    virtual QList<TMaterial> Materiais(const TFiltroCampanha &f) = 0;
    virtual THabilidade Habilidade(const QString &tipo, const QString &nome) = 0;
    virtual THabilidade HabilidadePorId(int id) = 0;
    // Allowed abilities (sources, bans): name and TIPO.
    virtual QList<THabilidade> Habilidades(const TFiltroCampanha &f) = 0;
    virtual QStringList Armadilhas(const TFiltroCampanha &f) = 0;
    virtual QString NomeItem(int id) = 0;
    // Spells whose name starts with the text, banned ones left out.
    virtual QList<TMagia> MagiasComecando(const QString &prefixo, const TFiltroCampanha &f) = 0;
    virtual TMagia Magia(const QString &nome) = 0;
    virtual TMagia MagiaPorId(int id) = 0;
    // The spell's class rows (no domains), by level then class.
    virtual QList<TClasseMagia> ClassesDaMagia(int idMagia) = 0;
    virtual TTalento Talento(const QString &nome) = 0;
    virtual TTalento TalentoPorId(int id) = 0;
    // Metamagic and metapsionic feats that add levels, by name.
    virtual QList<TTalento> Metamagicos(const TFiltroCampanha &f) = 0;
    virtual int ClassePorAbrev(const QString &abrev) = 0;
    virtual QString AbrevDaClasse(int id) = 0;
    // The first class level with spells of this circle (MD0..MD9); 0 when none.
    virtual int PrimeiroNivelComCirculo(int idClasse, int circulo) = 0;
    virtual TPericia Pericia(const QString &nome) = 0;
    virtual int Bonus(const QString &nome) = 0; // -1 when no row has the name
    // A creature's HUMANOIDE ("S" for a humanoid); "" when no row.
    virtual QString HumanoideCriatura(int idMonstro) = 0;
};

}
