#pragma once
// The dice form's test set-up, shared by its suites: the form made and destroyed, its
// neighbours reset, scripted dice, the questions it asks written down, and the globals it
// touches put back as they were found.
#include "Alvos.h"
#include "AtaqueEspecial.h"
#include "Campanha.h"
#include "DadosRoteiro.h"
#include "Dice.h"
#include "EnviaResultado.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "EstadoRolagem.h"
#include "FrmModulo.h"
#include "FrmRolagens.h"
#include "MontaBase.h"
#include "PassosRolar.h"
#include "RepeteMagia.h"
#include "Respostas.h"
#include "RolaMagia.h"
#include "SaidaEnvio.h"
#include "Sessao.h"
#include "Stores.h"
#include "VizinhosRolagem.h"
#include "JogoServidor.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextEdit>
#include <deque>
#include <gtest/gtest.h>

namespace test {

// The form's questions and alerts, as text. Suites read them in one of three shapes: the
// text alone, "n|text" (n the number of buttons), or "n|first|third|text".
struct PerguntasGravadas : IPerguntasRolagem {
    enum class Forma { Texto, ComNumero, ComBotoes };
    explicit PerguntasGravadas(Forma f = Forma::Texto) : forma(f) {}

    Forma forma;
    QStringList textos;

    void Pergunta(const QString &texto, const QString &b1, const QString &, const QString &b3, int n) override
    {
        switch (forma) {
        case Forma::Texto:
            textos << texto;
            break;
        case Forma::ComNumero:
            textos << QString::number(n) + QLatin1Char('|') + texto;
            break;
        case Forma::ComBotoes:
            textos << QString::number(n) + QLatin1Char('|') + b1 + QLatin1Char('|') + b3 + QLatin1Char('|') + texto;
            break;
        }
    }
    void Alerta(const QString &texto) override { textos << texto; }
};

// The form closed and its hooks cleared, as the suites leave it.
inline void DesfazFormRolagens(TFrmRolagens *&f)
{
    Uteis::SetDiceSource({});
    Respostas().Remover(QStringLiteral("FrmRolagens"));
    FrmRolagens = nullptr;
    delete f;
    f = nullptr;
    PassosRolar() = TPassosRolar{};
    VizinhosRolagem() = TVizinhosRolagem{};
}

// The dice form alone, no server: every hook is the suite's own.
class FormRolagensLocal : public ::testing::Test {
protected:
    TFrmRolagens *f = nullptr;
    TSessao sessao = Sessao();
    TEstadoRolagem estado = EstadoRolagem();
    TCampanha campanha = Campanha();
    TEstadoPersonagem personagem = EstadoPersonagem();
    TPersonagemRegras regras = PersonagemRegras();
    Rolagem::TGradesOrigem grades = Rolagem::GradesOrigem();
    PerguntasGravadas perguntas;
    DadosRoteiro roteiro;
    std::deque<int> &dados = roteiro.dados;
    QList<int> &faces = roteiro.faces;

    void SetUp() override
    {
        // A master's session left by a server suite would route a player's roll elsewhere.
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        Uteis::CreateStores();
        f = new TFrmRolagens;
        FrmRolagens = f;
        Sessao().FormReady = true;
        EstadoRolagem() = TEstadoRolagem{};
        VizinhosRolagem() = TVizinhosRolagem{};
        VizinhosRolagem().perguntas = &perguntas;
        PassosRolar() = TPassosRolar{};
        Rolagem::BaseRolagem() = Rolagem::TBaseRolagem{};
    }
    void TearDown() override
    {
        DesfazFormRolagens(f);
        Rolagem::GradesOrigem() = grades;
        Sessao() = sessao;
        EstadoRolagem() = estado;
        Campanha() = campanha;
        EstadoPersonagem() = personagem;
        PersonagemRegras() = regras;
    }

    // Opened from a player's sheet, character 7.
    static void DaFicha()
    {
        Sessao().OrgPDJ = QStringLiteral("Ficha");
        Sessao().CallingFormName = QStringLiteral("FrmFichas");
        Sessao().vID_PER = QStringLiteral("7");
    }
    QStringList memo() const { return f->MenResult->toPlainText().split(QLatin1Char('\n')); }
};

// The dice form of player one's sheet (Aria) against the world's real server; what it
// sends lands in the campaign's queue, emptied before and after each test.
template <typename Suite>
class FormRolagensJogador : public WorldSuite<Suite> {
protected:
    using WorldSuite<Suite>::world;

    QTemporaryDir pasta;
    TFrmRolagens *f = nullptr;
    PerguntasGravadas avisos{PerguntasGravadas::Forma::ComNumero};
    DadosRoteiro roteiro;
    std::deque<int> &dados = roteiro.dados;
    QList<int> &faces = roteiro.faces;
    QString p1, p2;

    void SetUp() override
    {
        p1 = QString::number(world->per1);
        p2 = QString::number(world->per2);
        world->server.sql("DELETE FROM campanha.callback");
        NovaSessaoNoServidor(pasta, *world);
        Sessao().vPasta = pasta.path() + QLatin1Char('/');
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        JogadorUmNaFicha(*world);
        EstadoPersonagem().PerNome = QStringLiteral("Aria");
        EstadoRolagem() = TEstadoRolagem{};
        VizinhosRolagem() = TVizinhosRolagem{};
        VizinhosRolagem().perguntas = &avisos;
        Envio::VizinhosEnvio() = Envio::TVizinhosEnvio{};
        PassosRolar() = TPassosRolar{};
        Rolagem::BaseRolagem() = Rolagem::TBaseRolagem{};
        Rolagem::FormMagias() = Rolagem::TFormMagias{};
        Rolagem::GradesOrigem() = Rolagem::TGradesOrigem{};
        ListaRepeticao().entradas.clear();
        f = new TFrmRolagens;
        FrmRolagens = f;
        Respostas().Remover(QStringLiteral("FrmRolagens"));
        DadosUi::RegistrarRespostasRolar();
    }
    void TearDown() override
    {
        DesfazFormRolagens(f);
        delete FrmModulo;
        FrmModulo = nullptr;
        Envio::VizinhosEnvio() = Envio::TVizinhosEnvio{};
        Rolagem::FormMagias() = Rolagem::TFormMagias{};
        Rolagem::GradesOrigem() = Rolagem::TGradesOrigem{};
        ListaRepeticao().entradas.clear();
        vAlvos().clear();
        Sessao() = TSessao{};
        EstadoRolagem() = TEstadoRolagem{};
        world->server.sql("DELETE FROM campanha.callback");
    }
};

}
