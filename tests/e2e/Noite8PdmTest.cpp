// The master makes a non-player character from a creature of the catalogue, from her
// campaign's bestiary: a creature that is no playable race is refused, a character with no
// name is refused beside its field, and a named dwarf cleric with an enhanced hammer is made,
// opened on his levels and kept on the server with his sheet, belongings and experience.

#include "NoiteDeJogo.h"

namespace noite {

namespace pdm8 {

// The master's campaign form in front, whatever she left open on top of it.
inline testing::AssertionResult SoACampanha(Copia &m)
{
    for (const QString &janela : m.Janelas())
        if (janela.startsWith(QLatin1String("Frm")) && janela != QLatin1String("FrmCampanha") &&
            janela != QLatin1String("FrmInter") && m.Janelas().contains(janela))
            if (auto r = m.Fecha(janela); !r)
                return r;
    return m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha"), {}, kInstante);
}

// One criterion of the panel: its kind, its name and its value, added to the list.
inline testing::AssertionResult Criterio(Copia &m, const QString &tipo, const QString &nome, const QString &valor)
{
    if (auto r = m.Escolhe(QStringLiteral("FrmMonstros/LayNovo/CmbAddTp"), tipo); !r)
        return r;
    if (auto r = m.Escolhe(QStringLiteral("FrmMonstros/LayNovo/CmbAdd"), nome); !r)
        return r;
    if (auto r = m.Escolhe(QStringLiteral("FrmMonstros/LayNovo/CmbAddNv"), valor); !r)
        return r;
    return m.Clica(QStringLiteral("FrmMonstros/LayNovo/BtnAdd"));
}

// The bestiary from the campaign form, on `criatura`, with the non-player character panel
// open and one class criterion of `nivel` levels in its list.
inline testing::AssertionResult PainelDoPDM(Copia &m, const QString &criatura, const QString &classe,
                                            const QString &nivel)
{
    if (auto r = SoACampanha(m); !r)
        return r;
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnMonstros"), {}, 1000))
        if (auto r = m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")); !r)
            return r;
    if (auto r = m.Clica(QStringLiteral("FrmCampanha/BtnMonstros")); !r)
        return r;
    if (auto r = m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmMonstros/EdtContendo")); !r)
        return r;
    if (auto r = m.Escreve(QStringLiteral("FrmMonstros/EdtContendo"), criatura, true); !r)
        return r;
    if (auto r = m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/Grid"), criatura); !r)
        return r;
    // The catalogue's row by its whole title: her own creatures' names may begin with it.
    int linha = -1;
    const QList<QStringList> linhas = m.Linhas(QStringLiteral("FrmMonstros/Grid"));
    for (int i = 0; i < linhas.size() && linha < 0; ++i)
        if (linhas[i].value(1) == criatura)
            linha = i;
    if (linha < 0)
        return testing::AssertionFailure() << "no catalogue row " << criatura.toStdString();
    if (auto r = m.Celula(QStringLiteral("FrmMonstros/Grid"), linha, 1, true); !r)
        return r;
    if (auto r = m.Espera(QStringLiteral("texto"), QStringLiteral("FrmMonstros/LbTopo"), criatura); !r)
        return r;
    if (auto r = m.Espera(QStringLiteral("ocioso"), {}); !r)
        return r;
    if (!m.Descreve(QStringLiteral("FrmMonstros/EdtNome")).value("visivel").toBool())
        if (auto r = m.Clica(QStringLiteral("FrmMonstros/BtnExp")); !r)
            return r;
    if (auto r = m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/EdtNome")); !r)
        return r;
    // The button opens and closes the bar: only when it is closed.
    if (!m.Descreve(QStringLiteral("FrmMonstros/BtnPDM")).value("visivel").toBool())
        if (auto r = m.Clica(QStringLiteral("FrmMonstros/BtnAdds")); !r)
            return r;
    if (auto r = m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/BtnPDM")); !r)
        return r;
    if (auto r = m.Clica(QStringLiteral("FrmMonstros/BtnPDM")); !r)
        return r;
    if (auto r = m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/LayNovo/CmbAddTp")); !r)
        return r;
    if (auto r = Criterio(m, QStringLiteral("Classe"), classe, nivel); !r)
        return r;
    return m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/LayNovo/GridPDJ"), classe);
}

}  // namespace pdm8

// Two refusals and one character, each from the bestiary of her campaign. What she is told
// is on screen beside the name; nothing of a refused character reaches the server.
TEST_F(NoiteDeJogo, AMestraFazUmPDMDeUmaCriaturaDoCatalogo)
{
    Copia &m = *mestre;
    const auto guardados = [](const QString &nome) {
        return Guardado("SELECT COUNT(*) FROM campanha.personagem WHERE NOME = '" + nome.toStdString() + "'");
    };
    const struct {
        const char *criatura, *nome, *recusa;
    } recusas[] = {
        // An ogre is no playable race: the refusal of the sheet writer, as it is.
        {"Ogro", "Grum", "Lamento, Não há dados para montar uma ficha usando Ogro como Raça jogável"},
        // A dwarf with no name: said beside the name field.
        {"Anão", "", "Digite o nome do personagem."},
    };
    for (const auto &c : recusas) {
        SCOPED_TRACE(c.criatura);
        const QString criatura = QString::fromUtf8(c.criatura), nome = QString::fromUtf8(c.nome),
                      recusa = QString::fromUtf8(c.recusa);
        ASSERT_TRUE(pdm8::PainelDoPDM(m, criatura, QStringLiteral("Clérigo"), QStringLiteral("3")));
        ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/LayNovo/EdtNomePDM"), nome));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/LayNovo/BtnCriar")));
        ASSERT_TRUE(Ciente(m, recusa));
        EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmMonstros/LayNovo/LbErroPDM"), {}, kInstante));
        EXPECT_EQ(m.Le(QStringLiteral("FrmMonstros/LayNovo/LbErroPDM")), recusa);
        // The panel stays for her to mend it; nothing was stored.
        EXPECT_TRUE(m.Descreve(QStringLiteral("FrmMonstros/LayNovo/BtnCriar")).value("visivel").toBool());
        if (!nome.isEmpty())
            EXPECT_EQ(guardados(nome), "0");
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/LayNovo/BtnCanc")));
        ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmMonstros/LayNovo/BtnCriar")));
    }
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.personagem WHERE NOME = '' OR NOME IS NULL"), "0");

    // The dwarf cleric of level 3 with a +2 warhammer, named in the panel.
    const QString nome = QStringLiteral("Dorna Martelo");
    ASSERT_TRUE(pdm8::PainelDoPDM(m, QStringLiteral("Anão"), QStringLiteral("Clérigo"), QStringLiteral("3")));
    ASSERT_TRUE(pdm8::Criterio(m, QStringLiteral("Arma"), QStringLiteral("Martelo de Guerra"), QStringLiteral("2")));
    ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmMonstros/LayNovo/GridPDJ"),
                         QStringLiteral("Martelo de Guerra")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmMonstros/LayNovo/EdtNomePDM"), nome));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmMonstros/LayNovo/BtnCriar")));
    ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
    const std::string linha =
        Guardado("SELECT TP || '|' || ID FROM campanha.personagem WHERE NOME = '" + nome.toStdString() + "'");
    ASSERT_EQ(linha.substr(0, 4), "PDM|") << m.Erros().toStdString();
    const std::string id = linha.substr(4);
    // His window opens on his levels: a level-3 cleric named as she typed.
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtNV"), {}, kInstante));
    EXPECT_EQ(m.Le(QStringLiteral("FrmNiveis/EdtNV")), "3");
    EXPECT_TRUE(m.Le(QStringLiteral("FrmCamPer/LbTopo")).contains(nome)) << m.Le(QStringLiteral("FrmCamPer/LbTopo")).toStdString();
    // The server keeps his sheet (dwarf, cleric, the hammer as his second attack), the
    // hammer's row with its +2 on attack and damage, and his experience for level 3.
    const std::string ficha = Guardado("SELECT FICHA FROM campanha.personagem WHERE ID = " + id);
    for (const char *parte : {"Raça=Anão", "|Clérigo|", "Martelo de Guerra +2|"})
        EXPECT_NE(ficha.find(parte), std::string::npos) << parte;
    EXPECT_EQ(Guardado("SELECT ITEM || '|' || CAST(QTDE AS INTEGER) || '|' || CAST(ATUAL AS INTEGER) FROM campanha.itens "
                       "WHERE ID_PER = " + id +
                       " AND ITEM LIKE 'Martelo%'"),
              "Martelo de Guerra +2|1|1");
    EXPECT_NE(Guardado("SELECT CUSTOM FROM campanha.itens WHERE ID_PER = " + id + " AND ITEM LIKE 'Martelo%'")
                  .find("<AC>2|<DN>2|"),
              std::string::npos);
    EXPECT_NE(Guardado("SELECT CONFIGS FROM campanha.campanha WHERE ID = (SELECT ID_CMP FROM campanha.personagem "
                       "WHERE ID = " + id + ")")
                  .find(id + "=3001<I>"),  // level 3 starts at 3000, plus 1
              std::string::npos);
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();

    // Back where the story keeps her: the campaign form on its settings page.
    ASSERT_TRUE(pdm8::SoACampanha(m));
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/EdtDesc"), {}, 1000)) {
        if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnConfig"), {}, 1000))
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnConfig")));
    }
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/EdtDesc"), {}, kInstante));
}

}  // namespace noite
