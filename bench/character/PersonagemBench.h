#pragma once
// What the character benches share: the median, rows of the rules database, and the
// level-20 wizard 8 / fighter 6 / cleric 6 with 40 feats (those with benefit texts
// first) and 15 carried items, as a load leaves it.

#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "FrmModulo.h"
#include "IBancoRegras.h"
#include "Personagem.h"
#include "SepararBeneficios.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"

#include <QFile>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace Bench {

inline double mediana(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

inline QVector<QStringList> linhas(const char *sql)
{
    QVector<QStringList> r;
    Sql::Comando q = Regras::Banco().Prepara(QString::fromUtf8(sql));
    while (q.step()) {
        QStringList l;
        for (int i = 0; i < q.colunas(); ++i)
            l << q.texto(i);
        r << l;
    }
    return r;
}

// Copies the rules database the build made into `pasta`; false, with a line on stderr, when
// there is none to copy.
inline bool copiaBanco(const QTemporaryDir &pasta)
{
    const QString origem = QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll");
    if (pasta.isValid() && QFile::copy(origem, pasta.filePath(QStringLiteral("dd.dll"))))
        return true;
    std::fprintf(stderr, "no scratch folder or no %s (build the rules_db target)\n", qPrintable(origem));
    return false;
}

// The data module on that copy, and the stores of character 20 with an empty sheet.
inline void abreFicha(const QTemporaryDir &pasta)
{
    TFrmModulo::PastaBanco() = pasta.path();
    Uteis::RecriaModulo();
    Personagem::RegistraEstado();
    Uteis::CreateStores();
    Uteis::LimpaPer();
    Sessao().vID_PER = QStringLiteral("20");
    Uteis::Store(Uteis::Doc::Ficha).carrega(QStringLiteral("personagem"), QStringLiteral("FICHA"), 20, QString());
}

class SemFontes : public IFontesSeparar {
public:
    QString Caracteristica(int, const QString &) override { return {}; }
    QStringList NomesAtaque() override { return {}; }
};

// The items are the first 15 rows `sqlItens` (ID, ITEM) answers. Below level 20 the same
// character at that level: its classes in the same shares, two feats a level and three
// items every four levels.
inline void personagem(const char *sqlItens, int nivel = 20)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    e.idRaca = QStringLiteral("1");
    e.nomeRaca = QStringLiteral("Humano");
    e.registroPersonagem = QStringLiteral("<Reg_0001><RESUMO></RESUMO></Reg_0001>");
    const int mago = std::max(1, (nivel * 8 + 10) / 20), guerreiro = (nivel * 6 + 10) / 20;
    const struct {
        const char *id;
        const char *nome;
        const char *dv;
        int niveis;
    } classes[] = {{"8", "Mago", "4", mago},
                   {"6", "Guerreiro", "10", guerreiro},
                   {"3", "Clérigo", "8", std::max(0, nivel - mago - guerreiro)}};
    e.niveis.resize(1);
    int n = 0;
    for (const auto &c : classes)
        for (int k = 1; k <= c.niveis; ++k)
            e.niveis.append({QLatin1String(c.id), QString::number(++n), QString::number(k), QString::fromUtf8(c.nome),
                             QLatin1String(c.dv)});
    PersonagemRegras().nivel = nivel;
    e.nivelEfetivo = nivel;

    e.talentos.resize(1);
    for (const QStringList &t : linhas(QStringLiteral("SELECT ID, TALENTO FROM talento ORDER BY ifnull(BENEFICIOS, '') "
                                                      "= '', ID LIMIT %1").arg(2 * nivel).toUtf8().constData())) {
        QStringList l(ColTalento::Colunas);
        l[ColTalento::Id] = t[0];
        l[ColTalento::Texto] = t[1];
        e.talentos.append(l);
    }
    e.itens.clear();
    e.PerAllItm.clear();
    const QList<QStringList> itens = linhas(sqlItens);
    for (const QStringList &i : itens.mid(0, nivel >= 20 ? itens.size() : (nivel * 3 + 3) / 4)) {
        QStringList l(16);
        l[1] = i[0];
        l[2] = i[1];
        l[4] = QStringLiteral("1");
        e.itens.append(l);
        e.PerAllItm += i[0] + QLatin1Char(',');
    }
}

}
