/*
 * Gives the attack tests their rules rows and a source that mixes real rules with answers set by
 * the test. Linhas holds the SQL that fills the scratch database, and it has to run before a
 * lookup that depends on those rows. FonteTeste forwards rules lookups and bonus bookkeeping to
 * the program's default source, while active effects, broken items and the character's items come
 * from its public fields. A test fills those fields, runs the computation and can then read which
 * owners were asked for. Efeito builds the text of one effect row.
 */
#pragma once
// Weapons, abilities, feats and damage rows at the ids the attack computation names, for a
// scratch rules database; and an attack source whose campaign rows the test answers.
#include "CalculaAtaque.h"

#include <QHash>
#include <QStringList>

// The rules side as the program reads it; the campaign rows from the test.
class FonteTeste : public IFonteAtaque {
public:
    // The same text answers for whichever owner is asked, so a test that needs different effects
    // per owner cannot get them from this field alone.
    QString ativos;
    // An id without an entry answers with a default-built Registro, because QHash::value does not
    // fail on a missing key.
    QHash<QString, Registro> quebras;   // ledger id -> QUEBRAR, PV
    QHash<QString, Registro> doPersonagem; // item name -> ID_ITEM, CUSTOM
    // Grows by one entry per Ativos call, in call order and with repeats, and is not cleared here.
    // It shows both who was asked and how often.
    QStringList donosLidos;

    // Bound once, when the object is built. The bonuses stored during a computation live behind
    // this reference and not in FonteTeste, so a fresh FonteTeste does not by itself start with an
    // empty bonus list.
    IFonteAtaque &real = Ataque::FontePadrao();
    Registro Item(const QString &id) override { return real.Item(id); }
    Registro Habilidade(int id) override { return real.Habilidade(id); }
    Registro AtaqueCriatura(const QString &m, const QString &a) override { return real.AtaqueCriatura(m, a); }
    QString BeneficiosTalento(const QString &id) override { return real.BeneficiosTalento(id); }
    QString AbreviaturaBonus(const QString &id) override { return real.AbreviaturaBonus(id); }
    QString DanoPorTamanho(const QString &q, const QString &d, const QString &de, const QString &para) override
    {
        return real.DanoPorTamanho(q, d, de, para);
    }
    QString Ativos(const QString &dono) override
    {
        donosLidos << dono;
        return ativos;
    }
    Registro QuebraLinha(const QString &id) override { return quebras.value(id); }
    // The first argument is ignored: the item is found by its name alone, so two items of the same
    // name cannot have different rows here.
    Registro ItemPersonagem(const QString &, const QString &nome) override { return doPersonagem.value(nome); }
    // Clearing, storing and summing all go to the same source. Answering one of them here instead
    // would make Soma work on bonuses other than those Armazena was given.
    void LimpaBeneficiosAtaque() override { real.LimpaBeneficiosAtaque(); }
    void Armazena(const QString &b, int c, const QString &o) override { real.Armazena(b, c, o); }
    int Soma(const QString &t, const QString &d, QString &o) override { return real.Soma(t, d, o); }
    int ValorCondicional(const QString &c, const QString &t, const QString &d) override
    {
        return real.ValorCondicional(c, t, d);
    }
};

namespace armas {

// The fixture rows, run through the test's sql().
inline const char *Linhas()
{
    // Rows refer to each other by id, so change them together: the monstro_atq row points at item
    // 456, Garras, but carries its own dice, 2 and d8, where the item says 1 and d4. An item
    // splits its dice into QTDD and DANO, while dano holds them joined: Espada Longa's 1 and d8
    // correspond to 1d8 under "Médio", whose row gives 2d6 under "Grande".
    return R"(
insert into bonus (ID, BONUS, ABREV, SURPRESA, TOQUE, ACUMULA) values
  (2,'Melhoria de Escudo','ESM','1','0','0'), (26,'Melhoria','MEL','1','0','0');
insert into item (ID, ITEM, TAMANHO, CATEGORIA, QTDD, DANO, DECISIVO, DISTANCIA, MARGEM, TIPO, CLASSE, BASE,
                  HABILIDADES, BENEFICIOS, CLASSIFICACAO, SIMILAR, MAGICO) values
  (72, 'Espada Longa', 'Médio', 'Uma Mão', '1', 'd8', 2, null, 19, 'Corte', 'Comum', 'CC', null, null, 'Arma', 'Espada Longa', 0),
  (90, 'Montante', 'Médio', 'Duas Mãos', '2', 'd6', 2, null, 19, 'Corte', 'Comum', 'CC', null, null, 'Arma', 'Montante', 0),
  (41, 'Adaga', 'Médio', 'Leve', '1', 'd4', 2, 3.0, 19, 'Perfuração', 'Simples', 'CC', null, null, 'Arma', 'Adaga', 0),
  (60, 'Arco Longo Composto', 'Médio', 'Duas Mãos', '1', 'd8', 3, 33, 20, 'Perfuração', 'Comum', 'AD', null, null, 'Arma', 'Arco Longo', 0),
  (61, 'Arco Curto', 'Médio', 'Duas Mãos', '1', 'd6', 3, 18, 20, 'Perfuração', 'Comum', 'AD', null, null, 'Arma', 'Arco Curto', 0),
  (80, 'Lança Montada', 'Médio', 'Uma Mão', '1', 'd8', 3, null, 20, 'Perfuração', 'Comum', 'CC', null, null, 'Arma', 'Lança Montada', 0),
  (85, 'Rapieira', 'Médio', 'Uma Mão', '1', 'd6', 2, null, 18, 'Perfuração', 'Comum', 'CC', '77', null, 'Arma', 'Rapieira', 0),
  (86, 'Cimitarra', 'Médio', 'Uma Mão', '1', 'd6', 2, null, 19, 'Corte', 'Comum', 'CC', '5-77', null, 'Arma', 'Cimitarra', 0),
  (87, 'Machado', 'Médio', 'Uma Mão', '1', 'd8', 3, null, 20, 'Corte', 'Comum', 'CC', '77', null, 'Arma', 'Machado', 0),
  (120, 'Kama', 'Médio', 'Leve', '1', 'd6', 2, null, 20, 'Corte', 'Exótica', 'CC', null, null, 'Arma', 'Kama', 0),
  (95, 'Espada Titânica', 'Colossal+', 'Uma Mão', '1', 'd8', 2, null, 19, 'Corte', 'Comum', 'CC', null, null, 'Arma', 'Espada Longa', 0),
  (130, 'Escudo Pesado', 'Médio', 'Uma Mão', '1', 'd4', 2, null, 20, 'Concussão', 'Comum', 'CC', null, null, 'Escudo', 'Escudo', 0),
  (727, 'Ataque Desarmado', 'Médio', 'Leve', '1', 'd3', 2, null, 20, 'Concussão', 'Simples', 'CC', null, null, 'Arma', 'Ataque Desarmado', 0),
  (391, 'Toque à Distância', 'Natural', null, null, null, 2, null, 20, null, null, 'TD', null, null, 'Ataque Natural', null, 0),
  (100, 'Arma Improvisada', 'Natural', 'Leve', '1', 'd4', 2, null, 20, 'Concussão', null, 'CC', null, null, 'Ataque Natural', null, 0),
  (456, 'Garras', 'Natural', 'Leve', '1', 'd4', 2, null, 20, 'Corte', 'Desarmado', 'CC', null, null, 'Ataque Natural', null, 0);
insert into dano (ID, "Pequeno", "Médio", "Grande") values (1, '1d6', '1d8', '2d6'), (2, '1d3', '1d4', '1d6'), (3, '1d4', '1d6', '1d8');
insert into habilidades (ID, HABILIDADE, BENEFICIOS, DESCRICAO) values
  (12, 'Flamejante', '<BC>Flamejante|<DAN>1d6|<ELE>Fogo|', 'Causa dano de fogo'),
  (138, 'Ajustável', '', 'Ajusta-se ao tamanho do portador'),
  (45, 'Sopro', '<BC>Decisivo|<DAN>1d10|<ELE>Sônico|', 'Sopro: estrondo no decisivo');
insert into talento (ID, TALENTO, BENEFICIOS) values
  (201, 'Foco em Arma', '<BF>|<BTP>0|<AC>1|'), (202, 'Especialização em Arma', '<BF>|<BTP>0|<DN>2|'),
  (203, 'Punho Certeiro', '<BF>|<TPA>ADN|<BTP>0|<AC>1|'), (204, 'Tiro Certeiro', '<BF>|<TPA>AAD|<BTP>0|<AC>1|'),
  (205, 'Decisivo Aprimorado', '<BF>|<MDC>|');
insert into monstro_atq (ID, ID_MON, ID_ARM, QTD_DADO, DADO, XFOR) values (1, 77, 456, '2', 'd8', 1.5);
)";
}

// One campaign effect row as the server answers it.
inline QString Efeito(int n, const QString &acao, const QString &org, const QString &ben)
{
    // The number is padded to four digits in both tags, so n = 3 gives <Reg_0003> and </Reg_0003>.
    // The three texts go in through a single arg call, which keeps a percent sign inside one of
    // them from being taken as a place marker for the next. They are inserted unescaped, so a
    // benefit code such as <AC>1| stays as written.
    return QStringLiteral("<Reg_%1><ACAO>%2</ACAO><ORG>%3</ORG><BENEFICIOS>%4</BENEFICIOS></Reg_%1>")
        .arg(n, 4, 10, QLatin1Char('0'))
        .arg(acao, org, ben);
}

}
