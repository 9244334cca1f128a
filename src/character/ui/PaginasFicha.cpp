#include "PaginasFicha.h"

#include "Ficha.h"
#include "Frente.h"
#include "FrmFichas.h"
#include "PaginaLeitura.h"
#include "Stores.h"

#include <QLabel>

void TJanelaPaginasFicha::Status(const QString &texto)
{
    m_f.Status(texto);
}

void TJanelaPaginasFicha::Cobre()
{
    m_f.Cobre();
}

void TJanelaPaginasFicha::Alarga()
{
    if (m_f.width() < 840)
        m_f.resize(840, m_f.height());
}

void TJanelaPaginasFicha::Mostra(const QString &html, const QList<QUrl> &imagens)
{
    m_f.WBPersona->MostrarTexto(html, imagens);
    m_f.Exibe();
}

void TJanelaPaginasFicha::Descobre()
{
    m_f.Exibe();
}

void TJanelaPaginasFicha::Continuar(int tag)
{
    m_f.Continuar(tag);
}

void TJanelaPaginasFicha::EscondeContinuar()
{
    m_f.LayContinuar->hide();
}

void TJanelaPaginasFicha::Erro(const QString &mensagem)
{
    m_f.Erro(mensagem);
}

namespace PaginasFicha {

std::unique_ptr<TPaginaFicha> Cria(const QString &nome)
{
    if (nome == Paginas::Frente) {
        auto municao = TFrmFichas::Ligacoes().Municao;
        return std::make_unique<TPaginaFrente>(TFicha(), Frente::MotorAtual(),
                                               municao ? municao : TPaginaFrente::FonteMunicao(Frente::MunicaoServidor));
    }
    if (nome != Paginas::Verso && nome != Paginas::Detalhe)
        return nullptr;
    // Until the back and detailed pages are built, they show who is open and where.
    const TEstadoPersonagem &e = EstadoPersonagem();
    return std::make_unique<TPaginaPronta>(
        nome, QStringLiteral("<h2>%1</h2><p>%2</p><p><i>A página \"%3\" da ficha ainda não está disponível nesta "
                             "versão do Tavro.</i></p>")
                  .arg(e.PerNome.toHtmlEscaped(), e.linhaStatus.toHtmlEscaped(),
                       nome == Paginas::Verso ? QStringLiteral("Verso") : QStringLiteral("Detalhado")));
}

TServicosPaginas Servicos(TFrmFichas &form)
{
    TServicosPaginas s;
    s.CalculoBase = [] {
        if (TFrmFichas::Ligacoes().CalculoBase)
            TFrmFichas::Ligacoes().CalculoBase();
    };
    s.CalculoAtivos = [] {
        if (TFrmFichas::Ligacoes().CalculoAtivos)
            TFrmFichas::Ligacoes().CalculoAtivos();
    };
    s.Cria = [](const QString &nome) { return Cria(nome); };
    s.GravaConfig = [](const QString &secao, const QString &chave, const QString &valor) {
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), secao, chave, valor);
    };
    s.Abre = [&form](const QString &palavra) {
        if (palavra == QLatin1String("VTT"))
            form.BtnVTTClick();
        else if (palavra == QLatin1String("ACOES"))
            form.BtnTACTClick();
        else if (palavra == QLatin1String("MAGIAS"))
            form.BtnTMAGClick();
    };
    return s;
}

}
