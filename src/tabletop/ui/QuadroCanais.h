/*
 * Adapts the board form to two interfaces, so that the dispatchers need not know the form's class.
 * Neither adapter keeps data of its own: both hold a reference to the form, and tokens, flags and
 * events live in the shared board state, so a change made through one is seen by the other. The
 * master's calls name a token by key, group and row, while the player's shorter calls have the
 * gaps filled with empty strings or -1 before they reach the same form methods.
 */
#pragma once
// The board as the two channel dispatchers reach it: the master's (IQuadroCanal) and a
// player's (IQuadroJogador), both over the one board form. What is the token array's or
// the board state's is done here; what is drawn goes to the form's parts.

#include "CanalJogador.h"
#include "CanalMestre.h"

// A forward declaration is enough, since the form is used here by reference; the header stays free
// of the form's own includes.
class TFrmVTT;

// The master's side. Its SetPos can end in a write of the token to the document, which depends on
// the session flags and not on this class.
class TQuadroCanalVTT : public IQuadroCanal {
public:
    explicit TQuadroCanalVTT(TFrmVTT &f) : m_f(f) {}
    // Hands out the live table by reference, not a copy: what the caller changes in it is changed
    // for the board at once.
    TTokensVTT &Tokens() override;
    void SetClick(double x, double y) override;
    void SetPLAY(const QString &idPer, const QString &nome, const QString &status) override;
    void VTTLog() override;
    void Movimento(const QString &m1, const QString &m2) override;
    // x and y are in squares, not pixels. A row outside the table or a value that is not finite
    // leaves the token where it is.
    void SetPos(double x, double y, int t) override;
    void SetDES(const QString &ter, const QString &esc, const QString &voo, const QString &tp, const QString &tpini,
                const QString &grd, int t) override;
    void SetTAM(const QString &espaco, const QString &alcance, const QString &tpini, const QString &grd,
                int t) override;
    void SetStatus(const QString &status, const QString &tpini, const QString &grd, int t) override;
    void ImagemToken(const QString &url, int t, bool salvar, bool enviar) override;
    // enviar belongs to the interface and is not read by the implementation; the same holds for
    // Unir.
    void Separar(int t1, bool enviar) override;
    void Unir(int t1, int t2, const QString &grp, bool enviar) override;
    void SetArea(const Canal::TComando &comando) override;
    void RotToken(int t, const Canal::TComando &comando) override;
    void Som(const Canal::TComando &comando) override;
    void SetEventos(const Canal::TComando &comando) override;
    QString MensagemEvento(int linha) override;
    void Posiciona(const QString &tpini, const QString &grd, int t) override;
    void SetPV(const QString &pv, const QString &tpini, const QString &grd, int t) override;
    void Proporcional(int t, int proporcao) override;

private:
    // Not owned: the form must outlive this adapter.
    TFrmVTT &m_f;
};

// The player's side. Commands that name a token by key are resolved with Token(), and the row is
// then used for the other queries.
class TQuadroJogadorVTT : public IQuadroJogador {
public:
    explicit TQuadroJogadorVTT(TFrmVTT &f) : m_f(f) {}
    // Gives the row of the token with this key, to be tested for a negative value before use.
    int Token(const QString &chave) const override;
    int QtdTokens() const override;
    QString Chave(int t) const override;
    QString Abreviado(int t) const override;
    QString Controle(int t) const override;
    void SetControle(int t, const QString &controle) override;
    bool Carregado() const override;
    void Legenda(const QString &texto) override;
    void SetPos(double x, double y, int t) override;
    void SetClick(double x, double y) override;
    void Alerta(const QString &tpini) override;
    void SetTAM(const QString &espaco, const QString &alcance, const QString &tpini) override;
    void SetDES(const QString &ter, const QString &voo, const QString &tp, const QString &tpini, int t) override;
    void SetPV(const QString &pv, int t) override;
    void RotToken(int t, const Canal::TComando &comando) override;
    void SetStatus(const QString &status, const QString &tpini, int t) override;
    void Nevoa(int numero) override;
    void SetArea(const Canal::TComando &comando) override;
    void SetVerGrp(const QString &tokens, const QString &ids) override;
    void SetVer(const QString &visivel, int t) override;
    void ReleOcultos() override;
    void ImagemToken(const QString &url, int t) override;
    // This method, GetTokens, GetLuzes, GetNevoas and GetParedes read the scene document again
    // before drawing, so each call costs a full reading.
    void GetImagens() override;
    void GetTokens() override;
    void VTTOFF() override;
    void VTTLog() override;
    void GetLuzes() override;
    void GetTextos() override;
    // SetTrava, SetConfina and SetVerLog just store a flag; its effect shows when other code reads
    // the board state.
    void SetTrava(bool trava) override;
    void SetConfina(bool confina) override;
    void SetVerLog(bool ver) override;
    bool LogVisivel() const override;
    void BtnLogsClick() override;
    void Posiciona(int t) override;
    void Separar(int t) override;
    void Unir(int t1, int t2, const QString &grupo) override;
    void GetEventos() override;
    void GetNevoas() override;
    void GetParedes() override;
    void Som(const QString &nome) override;
    QString MensagemEvento(int linha) const override;
    void MarcaEvento(int linha) override;
    QString RegraEvento(int linha) const override;
    void SetEventos(const Canal::TComando &comando) override;
    void Proporcional(int t, int proporcao) override;

private:
    // Held by reference, so an adapter cannot be pointed at another form later; build a new one
    // instead.
    TFrmVTT &m_f;
};

namespace QuadroCanais {
// A token's position in squares (decimal comma) and its item placed there.
void SetPos(TFrmVTT &f, double x, double y, int t);
}
