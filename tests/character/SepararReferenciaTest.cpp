// The benefit gathering on the reference characters, on the built rules database with
// the benefit texts of their feats and class features added to its copy: what it leaves
// matches the reviewed dump, and a reload (the loading clean-up) and a second gathering
// leave the same.
#include "PersonagemReferencia.h"

#include "LeituraRegras.h"
#include "SepararBeneficios.h"
#include "TabelasRegras.h"

using referencia::ReferenciaSemFontes;

namespace {

class SepararReferencia : public ReferenciaSemFontes, public ::testing::WithParamInterface<const char *> {};

}

TEST_P(SepararReferencia, GatheringMatchesTheReviewedDumpAndRepeatsAfterAReload)
{
    const QString nome = QString::fromUtf8(GetParam());
    // The benefit texts of the rows these characters use, from their rules texts, until
    // the catalogue carries them.
    for (const char *sql : {
             "update talento set BENEFICIOS = '<BF>|<BTP>0|<AC>1|<TPA>TSL|' where ID = 319",
             "update talento set BENEFICIOS = '<BC>|<AC>-1|<DN>2|', ID_ACAO = null where ID = 78",
             "update talento set BENEFICIOS = '<BF>|<BTP>0|<INI>4|' where ID = 265",
             "update talento set BENEFICIOS = '<BF>|<BTP>20|<CA>1|' where ID = 184",
             "update talento set BENEFICIOS = '<BF>|<BTP>0|<REF>2|' where ID = 275",
             "update talento set BENEFICIOS = '<BF>|<BTP>0|<PV>3|' where ID = 314",
             "update talento set BENEFICIOS = '<BF>|<BTP>0|<VON>2|' where ID = 271",
             "update dominio set BENEFICIOS = '<BF>|<ESP>Falar com Animais[1/dia],' where ID = 2",
             "update dominio set BENEFICIOS = '<BC>|<BTP>9|<VON>1|', ID_ACAO = null where ID = 11",
         })
        Uteis::Modulo()->ExecDD(QString::fromUtf8(sql));
    // The look-ups keep what earlier tests read.
    Uteis::LimpaCachesRegras();
    Regras::LimpaNomes();
    // The feat table and domains each character would have (its feats are not loaded yet).
    const QMap<QString, QList<QStringList>> talentos = {
        {"guerreiro-humano", {{"319", "Guerreiro_1", "Espada Longa"}, {"78", "", ""}, {"265", "", ""}}},
        {"elfo-multiclasse", {{"184", "", ""}, {"275", "Mago_1", ""}, {"314", "", ""}}},
        {"forma-permanente", {{"271", "Clérigo_1", ""}}},
    };
    auto prepara = [&] {
        Tabela &t = EstadoPersonagem().talentos;
        t.resize(1);
        for (const QStringList &l : talentos.value(nome)) {
            QStringList r(ColTalento::Colunas);
            r[ColTalento::Id] = l[0];
            r[ColTalento::Origem] = l[1];
            r[ColTalento::Tipo] = l[2];
            t.append(r);
        }
        if (nome == "forma-permanente")
            EstadoPersonagem().dominios = QStringLiteral("2,11");
    };
    auto despejo = [] {
        QString t = "[beneficios]\n" + LinhasBeneficio(Uteis::DonoPersonagem());
        auto tabela = [&t](const char *titulo, Tabela linhas) {
            QStringList l;
            for (const QStringList &r : linhas)
                l << r.join('|');
            l.sort();
            t += QStringLiteral("[%1]\n").arg(QLatin1String(titulo)) + l.join('\n') + '\n';
        };
        tabela("ativaveis", Uteis::ActivatableBenefits());
        tabela("habilidadesMagicas", EstadoPersonagem().habilidadesMagicas);
        tabela("qualidadesEspeciais", EstadoPersonagem().qualidadesEspeciais);
        return t;
    };

    ASSERT_TRUE(carrega(nome)) << resultado.erro.toStdString();
    prepara();
    Uteis::SepararBeneficios();
    const QString primeiro = despejo();
    const QString arquivo = referencia::Pasta() + "/separar/" + nome + ".txt";
    if (qEnvironmentVariableIsSet("TAVRO_ATUALIZA_REFERENCIA")) {
        QDir().mkpath(referencia::Pasta() + "/separar");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(primeiro.toUtf8());
    }
    EXPECT_EQ(primeiro.toStdString(), referencia::LeArquivo(arquivo).toStdString()) << arquivo.toStdString();

    // Loading again clears the rows and the activatable table; the same gathering follows.
    ASSERT_TRUE(carrega(nome));
    prepara();
    Uteis::SepararBeneficios();
    EXPECT_EQ(despejo().toStdString(), primeiro.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Personagens, SepararReferencia,
                         ::testing::Values("guerreiro-humano", "elfo-multiclasse", "forma-permanente"),
                         [](const auto &info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });
